/*
 * Checks the connectors drawn between neighbouring tiles of one placed weapon. The first test
 * covers the pair search alone; the others run GridConnectSystem in a DecorationScene and follow
 * the connectors through put, pick, drag and release. A put creates them and a pick takes them
 * away, while dragging merely hides or shows their graphic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DecorationScene.h"
#include "backpack/connect/GridConnectComponent.h"
#include "backpack/connect/GridConnectSystem.h"
#include "backpack/connect/NeighborPairs.h"
#include "backpack/grid/GridTileComponent.h"
#include "framework/Entity.h"
#include "framework/EntityManager.h"
#include "framework/backpack/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace kro::BackPack {
namespace {

using platform::Vec3i;

// The order matters: neighbours are looked up as +z, -z, +x, -x, and the expected pair lists below
// follow it.
const std::vector<platform::Vec2i> kDirections{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

TEST(NeighborPairs, EachAdjacentPairOnceInOrderOfFirstDiscovery) {
    struct Case {
        const char* name;
        std::vector<Vec3i> cells;
        std::vector<IndexPair> expected;
    };
    const std::vector<Case> cases{
        {"one cell", {{0, 0, 0}}, {}},
        {"bar", {{0, 0, 0}, {1, 0, 0}}, {{0, 1}}},
        {"L of three", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 1}, {0, 2}}},
        {"diagonal cells do not touch", {{0, 0, 0}, {1, 0, 1}}, {}},
        {"square of four", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{0, 2}, {0, 1}, {1, 3}, {2, 3}}},
    };
    // One vector serves all the cases, so GetNeighborPairs must empty it first: the diagonal case
    // expects no pairs right after the L left two.
    std::vector<IndexPair> pairs;
    for (const Case& c : cases) {
        // In the square, cell 0 finds 2 (+z) and then 1 (+x), cell 1 finds 3, and cell 2 finds 3.
        // Cell 3 meets only pairs already listed, so the result is {0,2}, {0,1}, {1,3}, {2,3}.
        GetNeighborPairs(c.cells, kDirections, pairs);
        EXPECT_EQ(pairs, c.expected) << c.name;
    }
}

class GridConnect : public testing::DecorationScene {
protected:
    void SetUp() override {
        DecorationScene::SetUp();
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<GridConnectSystem>());
        Build(std::move(systems));
    }

    std::vector<GridConnectComponent*> Connectors() const {
        std::vector<GridConnectComponent*> found;
        master->GetEntityManager().Foreach<GridConnectGroup>(
            [&found](GridConnectGroup& group) { found.push_back(group.data1); });
        return found;
    }

    const Shape bar{{0, 0}, {1, 0}};
    const Shape upright{{0, 0}, {0, 1}};
};

TEST_F(GridConnect, APlacedWeaponGetsOneConnectorPerAdjacentPairAtTheirMidpoint) {
    GridWeaponComponent& single = SpawnWeapon(1, {{{0, 0}}});
    Put(single, {-1, 0, -1});
    EXPECT_EQ(ConnectorCount(), 0) << "a one-cell weapon has nothing to join";

    GridWeaponComponent& corner = SpawnWeapon(2, {{{0, 0}, {0, 1}, {1, 0}}});
    Put(corner, {0, 0, 0});
    const std::vector<GridConnectComponent*> connectors = Connectors();
    // Both pairs start at the corner cell, which comes first in the shape; its two ends are
    // diagonal to each other and are not joined.
    ASSERT_EQ(connectors.size(), 2U) << "an L of three cells gets two";
    for (GridConnectComponent* connector : connectors) {
        EXPECT_EQ(connector->ownerWeapon, &corner);
        EXPECT_EQ(connector->pair.first, &Tile(0, 0));
        EXPECT_TRUE(connector->graphic->ActiveSelf());
        EXPECT_EQ(connector->owner()->transform->Parent(), &stat.gridParent->GetTransform());
    }
    EXPECT_EQ(connectors[0]->pair.second, &Tile(0, 1));
    // Halfway between the tiles at (0, 0, 0) and (0, 0, 1).
    EXPECT_EQ(connectors[0]->owner()->transform->Position(), platform::Vec3(0, 0, 0.5F));
    EXPECT_EQ(connectors[1]->pair.second, &Tile(1, 0));
    EXPECT_EQ(connectors[1]->owner()->transform->Position(), platform::Vec3(0.5F, 0, 0));
}

TEST_F(GridConnect, PutPickAndPutAgainEndsWithExactlyOneConnectorOfTheWeapon) {
    GridWeaponComponent& weapon = SpawnWeapon(1, {bar});
    GridWeaponComponent& other = SpawnWeapon(1, {bar});
    // This bar covers (-1, 1) and (0, 1), right beside the other weapon's (0, 0). Tiles of
    // different weapons are not joined, so the count is 2.
    Put(other, {-1, 0, 1});
    Put(weapon, {0, 0, 0});
    EXPECT_EQ(ConnectorCount(), 2);

    Pick(weapon);
    ASSERT_EQ(ConnectorCount(), 1) << "only the held weapon's connector goes";
    EXPECT_EQ(Connectors().front()->ownerWeapon, &other);

    Put(weapon, {-1, 0, -1});
    ASSERT_EQ(ConnectorCount(), 2);
    int ofWeapon = 0;
    for (GridConnectComponent* connector : Connectors()) {
        if (connector->ownerWeapon != &weapon) continue;
        ++ofWeapon;
        // The pair must name the new tiles; one still naming (0, 0) and (1, 0) would be left over
        // from the first put.
        EXPECT_EQ(connector->pair, (TilePair{&Tile(-1, -1), &Tile(0, -1)}));
    }
    EXPECT_EQ(ofWeapon, 1);
}

TEST_F(GridConnect, ATierWithoutATemplateGetsNoConnectors) {
    // Templates are indexed by tier minus one, so a single entry serves tier 1 and leaves tier 2
    // without any.
    resources.gridConnectPrefab.resize(1);
    Put(SpawnWeapon(2, {bar}), {0, 0, 0});
    EXPECT_EQ(ConnectorCount(), 0);
    Put(SpawnWeapon(1, {bar}), {-1, 0, -1});
    EXPECT_EQ(ConnectorCount(), 1);
}

// The placed bar lies on (0, 0) and (1, 0); a held bar is dragged over the tiles.
TEST_F(GridConnect, DraggingOverASpotNoRotationFitsHidesTheConnectorsThereUntilTheNextMove) {
    GridWeaponComponent& placed = SpawnWeapon(1, {bar});
    Put(placed, {0, 0, 0});
    // The held bars are never put before the end, so the placed one is the only user of tiles. One
    // of them can also stand upright, while the stiff one has no other rotation to try.
    GridWeaponComponent& held = SpawnWeapon(1, {bar, upright});
    GridWeaponComponent& stiff = SpawnWeapon(1, {bar});
    GridConnectComponent& connector = *Connectors().front();
    const auto over = [this](GridWeaponComponent& weapon, int x, int z) {
        Events().onWeaponTouchEntityMoved.Raise(weapon, Tile(x, z).owner());
    };

    over(held, -1, -1);
    EXPECT_TRUE(connector.graphic->ActiveSelf()) << "fits as it is";
    // Each rotation contains the cell (0, 0), so anchoring on a used tile rules out both.
    over(held, 0, 0);
    EXPECT_FALSE(connector.graphic->ActiveSelf()) << "both rotations need the used tile (0, 0)";
    Events().onWeaponTouchEntityMoved.Raise(held, nullptr);
    EXPECT_TRUE(connector.graphic->ActiveSelf()) << "shown again on the next move";

    // Upright it covers (-1, 0) and (-1, 1), both free, so the spot counts as possible and nothing
    // is hidden.
    over(held, -1, 0);
    EXPECT_TRUE(connector.graphic->ActiveSelf()) << "lying it needs (0, 0), but upright it fits";
    // The bar would need (1, -1) and (2, -1), and the second lies outside the grid. What remains
    // of the footprint touches neither tile of the connector, so it stays visible.
    over(stiff, 1, -1);
    EXPECT_TRUE(connector.graphic->ActiveSelf()) << "impossible, but its footprint misses the connector";
    // The footprint is (-1, 0) and (0, 0). Covering one of the connector's two tiles is enough to
    // hide it.
    over(stiff, -1, 0);
    EXPECT_FALSE(connector.graphic->ActiveSelf()) << "the footprint covers (0, 0)";

    // The connector is still hidden from the last move, so this shows that a put restores it even
    // though another weapon was placed.
    Put(held, {-1, 0, -1});
    EXPECT_TRUE(connector.graphic->ActiveSelf()) << "a put shows every connector";
}

TEST_F(GridConnect, AHoldEndingOverAnImpossibleSpotLeavesNoConnectorHidden) {
    GridWeaponComponent& placed = SpawnWeapon(1, {bar});
    Put(placed, {0, 0, 0});
    GridWeaponComponent& held = SpawnWeapon(1, {bar});
    GridConnectComponent& connector = *Connectors().front();
    Events().onWeaponTouchEntityMoved.Raise(held, Tile(0, 0).owner());
    ASSERT_FALSE(connector.graphic->ActiveSelf());
    Events().onWeaponTouchEnded.Raise(held);  // flies back to the shop: no put follows
    EXPECT_TRUE(connector.graphic->ActiveSelf());

    // The graphic is switched off by hand before the pick returns the connector to the pool, so
    // the new put would get a hidden one if reuse did not show it again.
    connector.graphic->SetActive(false);
    Pick(placed);
    Put(placed, {-1, 0, -1});
    ASSERT_EQ(ConnectorCount(), 1);
    EXPECT_TRUE(Connectors().front()->graphic->ActiveSelf()) << "a pooled connector comes back shown";
}

}  // namespace
}  // namespace kro::BackPack
