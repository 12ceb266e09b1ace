/*
 * Checks the installed game content itself rather than made-up items: the grid shapes of each
 * item's rotations, and the templates and sprites the backpack scene takes from ResourcesData.
 * Both tests install the game before loading that resource.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backpack/SceneAccess.h"
#include "content/Game.h"
#include "data/master/ResourcesData.h"
#include "platform/core/ResourceRegistry.h"

namespace kro::BackPack {
namespace {

// A placed weapon is drawn turned by its rotation's quarter turns; every
// rotation's cells must be the first shape's cells turned the same way, or the
// weapon would cover other tiles than the ones it is drawn on.
TEST(ShippedShapes, EveryRotationIsTheFirstShapeTurnedByItsQuarterTurns) {
    content::InstallGame();
    const auto* resources = platform::ResourceRegistry::Load<kro::Common::ResourcesData>("ResourcesData");
    ASSERT_NE(resources, nullptr);
    ASSERT_FALSE(resources->itemStatuses().empty());
    for (const auto& item : resources->itemStatuses()) {
        const auto& shapes = item->gridWeaponData->gridWeaponPositions;
        ASSERT_FALSE(shapes.empty()) << item->name;
        // Rotation 0 is the reference, so the comparison starts at 1; an item with a single shape
        // passes without one.
        for (std::size_t r = 1; r < shapes.size(); ++r) {
            std::vector<platform::Vec2i> turned;
            for (const platform::Vec2i& cell : shapes.front().gridPositions) {
                // A cell's y is laid along world z, the plane in which the weapon is turned.
                const platform::Vec3 world =
                    QuarterTurns(static_cast<int>(r)) * platform::Vec3(cell.x, 0, cell.y);
                // Turning in floating point can give 0.9999 for 1, which a plain cast would cut to
                // 0, so the value is rounded first.
                turned.emplace_back(static_cast<int>(std::lround(world.x)),
                                    static_cast<int>(std::lround(world.z)));
            }
            std::vector<platform::Vec2i> authored = shapes[r].gridPositions;
            const auto byCell = [](const platform::Vec2i& a, const platform::Vec2i& b) {
                return a.x != b.x ? a.x < b.x : a.y < b.y;
            };
            // Cell order may differ between rotations; sorting both lists makes this a comparison
            // of covered cells alone.
            std::sort(turned.begin(), turned.end(), byCell);
            std::sort(authored.begin(), authored.end(), byCell);
            EXPECT_EQ(authored, turned) << item->name << " rotation " << r;
        }
    }
}

TEST(ShippedShapes, EveryItemHasAGridWeaponTemplate) {
    content::InstallGame();
    const auto* resources = platform::ResourceRegistry::Load<kro::Common::ResourcesData>("ResourcesData");
    ASSERT_NE(resources, nullptr);
    for (const auto& item : resources->itemStatuses())
        EXPECT_NE(item->gridWeaponPrefab, nullptr) << item->name;
    EXPECT_EQ(resources->tierSprites.size(), 4U);
    ASSERT_NE(resources->backPackSceneData, nullptr);
}

}  // namespace
}  // namespace kro::BackPack
