// The exact capsule tests against Bullet's general convex search (distance
// and direction), on a table of touching, parted and overlapping pairs.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/physics/detail/ClosedForm.h"

namespace {

using platform::physics_detail::AsRoundBox;
using platform::physics_detail::AsRoundSegment;
using platform::physics_detail::ClosedContact;
using platform::physics_detail::RoundBox;
using platform::physics_detail::RoundSegment;

// One shape and its pose, written as plain data so that a pair fits in a table row. The meaning of
// size depends on kind, and components a kind does not use are ignored.
struct ShapeAt {
    const char* kind;  // "capsule", "sphere" or "box"
    btVector3 size;    // capsule: radius, height; sphere: radius; box: half extents
    btVector3 position;
    btVector3 axis;  // rotation axis (zero for none) and angle in radians
    btScalar angle;
};

// The order matters: the first shape must convert to a round segment, while the second may be a
// round segment or a box. Normal and point are both given on the second.
struct PairCase {
    const char* name;
    ShapeAt first;  // a capsule or sphere
    ShapeAt second;
    bool onePoint = true;  // false where a line or face of points lies nearest, any of which will do
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.name;
}

// The kind is copied into a std::string because comparing the bare pointers would compare
// addresses, not text. A kind that is neither "capsule" nor "sphere" becomes a box, so a misspelt
// one does not fail here.
std::unique_ptr<btConvexShape> Make(const ShapeAt& at) {
    const std::string kind = at.kind;
    if (kind == "capsule") return std::make_unique<btCapsuleShape>(at.size.x(), at.size.y());
    if (kind == "sphere") return std::make_unique<btSphereShape>(at.size.x());
    return std::make_unique<btBoxShape>(at.size);
}

btTransform Place(const ShapeAt& at) {
    btTransform transform = btTransform::getIdentity();
    transform.setOrigin(at.position);
    // A zero axis cannot be normalized, so it has to be skipped; the identity rotation then stays.
    if (at.axis.length2() > 0) transform.setRotation(btQuaternion(at.axis.normalized(), at.angle));
    return transform;
}

// Bullet's general answer: the distance between the shapes and the normal on the second.
btPointCollector Reference(btConvexShape& first, const btTransform& a, btConvexShape& second,
                           const btTransform& b) {
    btVoronoiSimplexSolver simplex;
    // The simplex search answers for parted shapes; this solver takes over when they overlap,
    // where that search alone has no depth to give. The detector keeps pointers to both, so they
    // must outlive the call.
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&first, &second, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a;
    input.m_transformB = b;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    return result;
}

class ClosedFormMatchesTheGeneralTest : public ::testing::TestWithParam<PairCase> {};

// Runs both routes on the same shapes and transforms. The closed form is picked by what the second
// shape converts to: segment against segment if it is round, otherwise segment against box.
TEST_P(ClosedFormMatchesTheGeneralTest, InDistanceDirectionAndPoint) {
    const PairCase& c = GetParam();
    const auto first = Make(c.first);
    const auto second = Make(c.second);
    const btTransform a = Place(c.first);
    const btTransform b = Place(c.second);
    RoundSegment round;
    // Fatal, since every contact below is computed from this segment.
    ASSERT_TRUE(AsRoundSegment(*first, a, round));
    RoundSegment otherRound;
    RoundBox box;
    ClosedContact contact;
    if (AsRoundSegment(*second, b, otherRound)) {
        contact = SegmentSegmentContact(round, otherRound);
    } else {
        ASSERT_TRUE(AsRoundBox(*second, b, box));
        contact = SegmentBoxContact(round, box);
    }
    const btPointCollector expected = Reference(*first, a, *second, b);
    // Without a result the collector holds only its starting values, and comparing with those
    // would mean nothing.
    ASSERT_TRUE(expected.m_hasResult);
    // The distance is signed, negative for overlap: the capsule sunk into the floor should give
    // about -0.03, the one just above it 0.01.
    EXPECT_NEAR(contact.distance, expected.m_distance, 2e-3F);
    // For unit vectors a dot product of 0.999 allows about 2.6 degrees between the normals. A
    // normal of the opposite sign gives about -1 and fails.
    EXPECT_GT(contact.normalOnSecond.dot(expected.m_normalOnBInWorld), 0.999F)
        << "normal " << contact.normalOnSecond.x() << ", " << contact.normalOnSecond.y() << ", "
        << contact.normalOnSecond.z();
    // Where a whole line or face is equally near, the two methods may rightly choose different
    // points, so only distance and direction are compared.
    if (c.onePoint) {
        EXPECT_LT(contact.pointOnSecond.distance(expected.m_pointInWorld), 2e-3F);
    }
}

const btVector3 kNone(0, 0, 0);
// The caps add a radius at each end, so the half height is 0.45 + 0.45 = 0.9 and an upright
// capsule centred at y = 0.9 just touches y = 0.
const btVector3 kCapsule(0.45F, 0.9F, 0);  // radius and height of the core segment
// Half extents: centred at y = -0.5, its top face lies at y = 0.
const btVector3 kFloor(10, 0.5F, 10);

// The rows cover parted and overlapping pairs. The capsule beside the wall is 2.0 - 0.45 - 0.5 =
// 1.05 away, while the parallel capsules overlap by 0.45 + 0.4 - 0.8 = 0.05. Rows ending in false
// have parallel edges or faces, so no single nearest point exists; a new row of that sort needs
// the flag too.
INSTANTIATE_TEST_SUITE_P(
    Physics, ClosedFormMatchesTheGeneralTest,
    ::testing::Values(
        PairCase{"UprightCapsuleJustAboveTheFloor",
                 {"capsule", kCapsule, btVector3(1, 0.9F + 0.01F, 2), kNone, 0},
                 {"box", kFloor, btVector3(0, -0.5F, 0), kNone, 0}},
        PairCase{"UprightCapsuleSunkIntoTheFloor",
                 {"capsule", kCapsule, btVector3(1, 0.9F - 0.03F, 2), kNone, 0},
                 {"box", kFloor, btVector3(0, -0.5F, 0), kNone, 0}},
        PairCase{"TiltedCapsuleOverTheFloorCornerOfATurnedBox",
                 {"capsule", kCapsule, btVector3(1.3F, 1.6F, 0.2F), btVector3(1, 0, 1), 0.7F},
                 {"box", btVector3(0.5F, 0.5F, 0.5F), btVector3(0, 0, 0), btVector3(0, 1, 0), 0.4F}},
        PairCase{"CapsuleLyingAcrossAWallEdge",
                 {"capsule", kCapsule, btVector3(0, 1.2F, 0.6F), btVector3(1, 0, 0), 1.5707963F},
                 {"box", btVector3(2, 0.5F, 0.3F), btVector3(0, 0.5F, 0), kNone, 0},
                 false},
        PairCase{"CapsuleBesideAWall",
                 {"capsule", kCapsule, btVector3(2.0F, 0.9F, 0), kNone, 0},
                 {"box", btVector3(0.5F, 2, 2), btVector3(0, 0, 0), kNone, 0},
                 false},
        PairCase{"SphereAgainstACapsuleSide",
                 {"sphere", btVector3(0.6F, 0, 0), btVector3(0.9F, 1.3F, 0.2F), kNone, 0},
                 {"capsule", btVector3(0.55F, 1.0F, 0), btVector3(0, 0.9F, 0), kNone, 0}},
        PairCase{"SphereAboveACapsuleEnd",
                 {"sphere", btVector3(0.3F, 0, 0), btVector3(0.1F, 2.5F, 0), kNone, 0},
                 {"capsule", btVector3(0.55F, 1.0F, 0), btVector3(0, 0.9F, 0), kNone, 0}},
        PairCase{"CrossedCapsules",
                 {"capsule", kCapsule, btVector3(0.3F, 0.9F, 0.7F), btVector3(0, 0, 1), 1.2F},
                 {"capsule", btVector3(0.55F, 1.0F, 0), btVector3(0, 0.9F, 0), kNone, 0}},
        PairCase{"ParallelCapsulesSideBySide",
                 {"capsule", kCapsule, btVector3(0.8F, 1.2F, 0), kNone, 0},
                 {"capsule", btVector3(0.4F, 1.8F, 0), btVector3(0, 0.9F, 0), kNone, 0},
                 false},
        PairCase{"CapsulesFarApart",
                 {"capsule", kCapsule, btVector3(4, 0.9F, 1), btVector3(1, 0, 0), 0.3F},
                 {"capsule", btVector3(0.4F, 1.8F, 0), btVector3(0, 0.9F, 0), kNone, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
