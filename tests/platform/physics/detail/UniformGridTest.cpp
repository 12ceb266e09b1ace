// The sensor grid may offer boxes that do not overlap a query, but never misses one that does and
// offers none twice: a bullet would fly through an enemy, or hit it twice in one step.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/detail/UniformGrid.h"

namespace physics_test {
namespace {

using platform::physics_detail::UniformGrid;

struct Box {
    btVector3 min;
    btVector3 max;
};

bool Overlap(const Box& a, const Box& b) {
    return a.min.x() <= b.max.x() && b.min.x() <= a.max.x() && a.min.z() <= b.max.z() &&
           b.min.z() <= a.max.z();
}

// A crowd of small boxes in rows, a floor under all of them, a wall along one side and one box far away.
std::vector<Box> Floor() {
    std::vector<Box> boxes;
    for (int i = 0; i < 120; ++i) {
        const auto x = static_cast<float>(i % 12) * 1.7F - 9.0F;
        const auto z = static_cast<float>(i / 12) * 1.3F - 6.0F;
        boxes.push_back({btVector3(x, 0, z), btVector3(x + 0.8F, 2, z + 0.8F)});
    }
    boxes.push_back({btVector3(-30, -1, -30), btVector3(30, 0, 30)});
    boxes.push_back({btVector3(-30, 0, 9), btVector3(30, 3, 10)});
    boxes.push_back({btVector3(500, 0, 500), btVector3(501, 1, 501)});
    return boxes;
}

TEST(UniformGrid, OffersEveryOverlappingBoxOnceWhateverItsSize) {
    UniformGrid grid;
    grid.Reserve(16);  // fewer than the boxes: the buffers grow
    // Built again over the same floor moved elsewhere, the grid answers for where the boxes are now.
    for (const btVector3 shift : {btVector3(0, 0, 0), btVector3(7, 0, -4)}) {
        std::vector<Box> boxes = Floor();
        for (Box& box : boxes) {
            box.min += shift;
            box.max += shift;
        }
        grid.Clear();
        for (const Box& box : boxes) grid.Add(box.min, box.max);
        grid.Build();
        const std::vector<Box> queries = {
            {btVector3(-0.2F, 0.5F, -0.2F), btVector3(0.2F, 0.9F, 0.2F)},  // a bullet in the crowd
            {btVector3(-9.5F, 0, -6.5F), btVector3(12, 2, 8)},             // a sweep over all of it
            {btVector3(-40, 1, 9.5F), btVector3(-35, 2, 9.6F)},            // beyond the grid's edge
            {btVector3(499, 0, 499), btVector3(500.5F, 1, 500.5F)},        // out by the far box
        };
        for (Box query : queries) {
            query.min += shift;
            query.max += shift;
            std::vector<int> offered(boxes.size(), 0);
            grid.Query(query.min, query.max, [&](int index) {
                ASSERT_LT(static_cast<size_t>(index), boxes.size());
                ++offered[static_cast<size_t>(index)];
            });
            for (size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_LE(offered[i], 1) << "box " << i << " offered twice";
                if (Overlap(boxes[i], query)) EXPECT_EQ(offered[i], 1) << "box " << i << " missed";
            }
        }
    }
}

}  // namespace
}  // namespace physics_test
