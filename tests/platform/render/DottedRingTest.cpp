/*
 * Renders a disk into a small image and reads the pixels back to see whether a ring of dots has
 * the right radius, spacing and centre. Draw puts the ring's values on the renderer and renders;
 * the reading helpers then map world points to pixels, or pixels to the ground, through the same
 * camera. They see only the latest render, so the camera must not move between drawing and
 * reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"

namespace {

using platform::Color32;
using platform::Rgba;
using platform::Vec3;

// Dots are 0.3 across and 0.6 apart, which leaves a gap of about 0.3 between neighbours for
// DotsAround to see.
constexpr float kDotRadius = 0.15F;
constexpr float kSpacing = 0.6F;
// The material is told to read its radius and centre under these ids, and Draw writes under the
// same ones; a mismatch would leave the ring unmoved.
const int kRadiusId = platform::NameHash("_Range");
const int kCentreId = platform::NameHash("_CenterPosition");

// A ground disk of radius 5 seen from straight above on a black background, its material shaded as a
// dotted ring driven by "_Range" and "_CenterPosition".
class DottedRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cameraObject = engine.Current().CreateObject("camera");
        cameraObject.GetTransform().localPosition = {0, 12, 0};
        // A pitch of 90 degrees turns the view straight down, so the ground lies at depth 12
        // across the whole picture.
        cameraObject.GetTransform().SetEulerAngles({90, 0, 0});
        camera = &cameraObject.AddComponent<platform::Camera>();
        // Black behind and white dots in front let one threshold on the red channel tell a dot
        // from a gap.
        camera->backgroundColor = Rgba::Black();
        camera->renderTarget = &target;
        material = platform::Material::Create("Unlit", Rgba::White());
        material->shading = platform::ShadingKind::DottedRing;
        material->dottedRing = {kRadiusId, kCentreId, kDotRadius, kSpacing};
        auto& disk = engine.Current().CreateObject("disk");
        renderer =
            &disk.AddComponent<platform::MeshRenderer>(platform::MeshPrimitives::Circle(5, 48), material);
    }

    // Starts from the renderer's current block, so anything else set in it survives the change.
    void Draw(float radius, Vec3 centre) {
        platform::PropertyBlock block;
        renderer->GetPropertyBlock(block);
        block.SetFloat(kRadiusId, radius);
        block.SetVector(kCentreId, platform::Vec4(centre, 0));
        renderer->SetPropertyBlock(block);
        camera->Render();
    }

    // Cutting off the fraction picks the pixel that contains the point. The point has to be inside
    // the picture, as no bounds are checked here.
    [[nodiscard]] bool Lit(Vec3 world) const {
        const Vec3 screen = camera->WorldToScreen(world);
        const Color32 c =
            target.ColorTexture().GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
        return c.r > 128;
    }

    // Dots met going once round a circle on the ground.
    [[nodiscard]] int DotsAround(Vec3 centre, float radius) const {
        // Even at radius 4.5 the steps are about 0.01 units long, far shorter than a dot or a gap,
        // so none is stepped over.
        constexpr int kSamples = 3000;
        int dots = 0;
        bool previous = Lit(centre + Vec3(radius, 0, 0));
        for (int i = 1; i <= kSamples; ++i) {
            const float angle = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / kSamples;
            const bool lit = Lit(centre + radius * Vec3(std::cos(angle), 0, std::sin(angle)));
            // Counts changes from dark to lit. If the walk starts inside a dot, that dot is
            // counted when its near side is met at the end of the turn, so it still counts once.
            if (lit && !previous) ++dots;
            previous = lit;
        }
        return dots;
    }

    // Lit pixels whose ground point is farther than `margin` from the ring.
    [[nodiscard]] int LitAwayFromRing(Vec3 centre, float radius, float margin) const {
        int count = 0;
        const auto& image = target.ColorTexture();
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (image.GetPixel(x, y).r <= 128) continue;
                // The half aims at the pixel's middle, and 12 is the camera's height, so the point
                // comes out on the ground. This holds only for the view from straight above.
                const Vec3 ground = camera->ScreenToWorld({x + 0.5F, y + 0.5F, 12});
                const float off = std::abs(glm::distance(Vec3(ground.x, 0, ground.z), centre) - radius);
                if (off > margin) ++count;
            }
        }
        return count;
    }

    platform::Engine engine;
    platform::RenderTarget target{320, 320};
    platform::Camera* camera = nullptr;
    std::shared_ptr<platform::Material> material;
    platform::MeshRenderer* renderer = nullptr;
};

struct RingCase {
    float radius;
    Vec3 centre;
};

void PrintTo(const RingCase& c, std::ostream* out) {
    *out << "radius " << c.radius << " around (" << c.centre.x << ", " << c.centre.z << ")";
}

// Adds the parameter to the fixture in a derived class, so the plain TEST_F cases can go on using
// the base without one.
class DottedRingCases : public DottedRingTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(DottedRingCases, DrawsEvenlySpacedDotsOnTheCircleAndNothingElse) {
    const RingCase& c = GetParam();
    Draw(c.radius, c.centre);
    // The ring holds a whole number of dots: radius 1.5 gives 9.42 / 0.6 = 15.7, so 16 dots set
    // slightly closer than the nominal spacing.
    const int expected =
        static_cast<int>(std::lround(2.0F * std::numbers::pi_v<float> * c.radius / kSpacing));
    EXPECT_EQ(DotsAround(c.centre, c.radius), expected);
    // One pixel is about 0.025 world units here; a dot reaches kDotRadius off the circle.
    EXPECT_EQ(LitAwayFromRing(c.centre, c.radius, kDotRadius + 0.08F), 0);
    EXPECT_FALSE(Lit(c.centre)) << "the disk inside the ring is clear";
    EXPECT_FALSE(Lit(c.centre + Vec3(c.radius * 0.5F, 0, 0)));
}

// The last ring is off the origin, which shows that the centre is used; it reaches about 3.1 from
// the disk's middle and so stays on the disk.
INSTANTIATE_TEST_SUITE_P(Rings, DottedRingCases,
                         ::testing::Values(RingCase{1.5F, {0, 0, 0}}, RingCase{3.0F, {0, 0, 0}},
                                           RingCase{4.5F, {0, 0, 0}}, RingCase{2.0F, {1.0F, 0, -0.5F}}));

TEST_F(DottedRingTest, ChangingTheRangeMovesTheRing) {
    Draw(2.0F, {0, 0, 0});
    EXPECT_GT(DotsAround({0, 0, 0}, 2.0F), 0);
    Draw(4.0F, {0, 0, 0});
    EXPECT_EQ(DotsAround({0, 0, 0}, 2.0F), 0) << "nothing left of the old ring";
    EXPECT_EQ(DotsAround({0, 0, 0}, 4.0F), std::lround(2.0F * std::numbers::pi_v<float> * 4.0F / kSpacing));
}

TEST_F(DottedRingTest, TheMaterialsValuesHoldUntilThePropertyBlockOverridesThem) {
    material->SetFloat(kRadiusId, 3.0F);
    // Renders directly, because Draw would set the block and hide the material's own value.
    camera->Render();
    EXPECT_GT(DotsAround({0, 0, 0}, 3.0F), 0) << "centre unset: the world origin";
    // The material still says 3, so a ring at 2 can only come from the block.
    Draw(2.0F, {0, 0, 0});
    EXPECT_EQ(DotsAround({0, 0, 0}, 3.0F), 0);
    EXPECT_GT(DotsAround({0, 0, 0}, 2.0F), 0);
}

TEST_F(DottedRingTest, DotsOffTheMeshAreLeftOut) {
    // Centred on the disk's rim: half the ring lies beyond the disk.
    Draw(2.0F, {5, 0, 0});
    // The ring is on the disk where cos(angle) < -0.2: 157 of its 360 degrees, 9 of its 21 dots.
    const int onDisk = DotsAround({5, 0, 0}, 2.0F);
    // A dot cut by the rim may or may not be met, hence one either side of 9.
    EXPECT_GE(onDisk, 8);
    EXPECT_LE(onDisk, 10);
    EXPECT_EQ(LitAwayFromRing({5, 0, 0}, 2.0F, kDotRadius + 0.08F), 0);
    int beyond = 0;
    for (int i = 0; i < 8; ++i) {
        // Eight angles from -36 to 36 degrees, where the cosine is at least 0.8 and the ring lies
        // more than 6.6 from the disk's middle.
        const float angle = std::numbers::pi_v<float> * (-0.2F + 0.4F * static_cast<float>(i) / 7.0F);
        beyond += Lit(Vec3(5, 0, 0) + 2.0F * Vec3(std::cos(angle), 0, std::sin(angle))) ? 1 : 0;
    }
    EXPECT_EQ(beyond, 0) << "the far side of the ring is off the disk";

    // Zero and negative radii have no ring, and the two large ones lie wholly outside the disk's
    // radius of 5.
    for (const float radius : {0.0F, -1.0F, 8.0F, 999999.0F}) {
        Draw(radius, {0, 0, 0});
        // With radius 0 and margin -1 any lit pixel counts, since no distance is below zero.
        EXPECT_EQ(LitAwayFromRing({0, 0, 0}, 0, -1), 0) << "radius " << radius << " draws nothing";
    }
}

TEST_F(DottedRingTest, DotsStayOverTheGroundTheyLieOn) {
    // Seen at a slant, with and without a wide ground under the disk whose far pieces span much depth.
    camera->GetTransform().localPosition = {0, 7, -9};
    camera->GetTransform().LookAt({0, 0, 0});
    // Measures how much of the ring is lit rather than how many dots it has: a dot half painted
    // over would still count as one, but it lowers the share.
    auto litShare = [this] {
        constexpr int kSamples = 2000;
        int lit = 0;
        for (int i = 0; i < kSamples; ++i) {
            const float angle = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / kSamples;
            lit += Lit(4.5F * Vec3(std::cos(angle), 0, std::sin(angle))) ? 1 : 0;
        }
        return static_cast<float>(lit) / kSamples;
    };
    Draw(4.5F, {0, 0, 0});
    const float alone = litShare();
    auto& ground = engine.Current().CreateObject("ground");
    // The box is 1 high, so its top is at -0.52 + 0.5 = -0.02, just under the disk.
    ground.GetTransform().localPosition = {0, -0.52F, 0};
    ground.AddComponent<platform::MeshRenderer>(
        platform::MeshPrimitives::Box({40, 1, 40}),
        platform::Material::Create("Unlit", Rgba{0.2F, 0.5F, 0.2F, 1}));
    // The block from the last Draw is still set, so the same ring is drawn again, now with the
    // ground.
    camera->Render();
    // Dots fill about half the ring's length; without this check two empty pictures would agree
    // and pass.
    EXPECT_GT(alone, 0.2F);
    EXPECT_NEAR(litShare(), alone, 0.01F) << "no dot is painted over by the ground";
}

}  // namespace
