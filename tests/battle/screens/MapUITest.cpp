/*
 * Checks the floor map shown after a run: a row of pedestals, one per floor, with the fallen
 * player on the floor reached and enemies on the floors ahead. The fixture builds the templates by
 * hand as detached objects, and SetupContentUI makes the panel's own map set from them. OnShow
 * then moves that set's camera along the row. The tests inspect the resulting object tree, so the
 * child counts depend on how the template is built.
 */
#include "ScreensFixture.h"
#include "battle/components/HumanComponent.h"
#include "battle/screens/MapRendererRoot.h"
#include "battle/screens/MapUI.h"
#include "data/master/EnemyDefinition.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextLabel.h"

namespace kro::Battle::testing {
namespace {

class MapUITest : public ScreensFixture {
protected:
    MapUITest() {
        Build<TweenSystem>();
        battle().enemyDefinition = &enemies;
        enemies._definedEnemyList = {&EnemyTemplate("Chaser", true), &EnemyTemplate("Broken", false)};
        // The tables point at the two templates in order: table 0 leads to the enemy with a look,
        // table 1 to the one without.
        enemies._enemySetTables = {{"ChaserSet", 0, 1, 1.0F}, {"BrokenSet", 1, 1, 1.0F}};
        kro::Common::StageData& stage = resources._stageDatas[0];
        stage.floorDatas.resize(5);
        // Each floor starts with one fixed spawn from enemy table 0, so a test can break a single
        // floor by changing one table id.
        for (auto& floor : stage.floorDatas) {
            floor.fixSpawnVeriations = {kro::Common::SpawnVariationBlock(0)};
            floor.fixSpawnVeriations[0].variation = {{0.0F, 1, 0, 0, false}};
        }
        Save().mainGame.nowPlayingStageID = 0;
        // Floors count from 0, so the player fell on the third pedestal, which shows the number 3.
        Save().mainGame.currentFloor = 2;
        panel = &Rect("Map").Object().AddComponent<MapUI>();
        panel->mapRendererItemsPrefab = &MapSetTemplate();
    }

    // Makes an enemy template and keeps it in templates. Only the unique_ptr moves when the vector
    // grows, not the object, so the addresses stored in the enemy definition stay valid. Without a
    // look the holder has no HumanComponent.
    platform::SceneObject& EnemyTemplate(const std::string& name, bool withLook) {
        auto object = platform::SceneObject::CreateDetached(name);
        auto& holder = object->AddComponent<EntityComponent>();
        if (withLook) {
            platform::SceneObject& look = object->CreateChild("Look");
            look.GetTransform().localScale = {2, 2, 2};
            holder.Emplace<HumanComponent>().rendererRoot = &look;
        }
        templates.push_back(std::move(object));
        return *templates.back();
    }
    // Builds the map set: camera, pedestal list with one base pedestal, and the fallen figure. The
    // returned reference stays valid after the move below, because the object stays where it is
    // and only its ownership passes to templates.
    const MapRendererRoot& MapSetTemplate() {
        auto set = platform::SceneObject::CreateDetached("MapSet");
        auto& root = set->AddComponent<MapRendererRoot>();
        root.mapRenderCamera = &set->CreateChild("Camera").AddComponent<platform::Camera>();
        root.daizaList = &set->CreateChild("List");
        platform::SceneObject& base = root.daizaList->CreateChild("Daiza");
        root.daizaRootBase = &base.AddComponent<DaizaRoot>();
        root.daizaRootBase->nextLineRenderer =
            &base.CreateChild("Line").AddComponent<platform::MeshRenderer>();
        root.daizaRootBase->mapNumText = &base.CreateChild("Number").AddComponent<platform::TextLabel>();
        platform::SceneObject& figure = set->CreateChild("Fallen");
        root.stickManDeadAnimator = &figure.AddComponent<platform::AnimationController>();
        // The figure starts hidden, so the test can tell that the panel switched it on.
        figure.SetActive(false);
        templates.push_back(std::move(set));
        return root;
    }
    // The pedestals built for the floors, in floor order (the hidden base is the list's first child).
    std::vector<DaizaRoot*> Pedestals() const {
        std::vector<DaizaRoot*> found;
        for (const auto& child : panel->mapRendererItems->daizaList->Children()) {
            // The base is told apart by its address and not by its position or name, because the
            // built pedestals sit in the same list.
            if (child.get() != &panel->mapRendererItems->daizaRootBase->Object()) {
                found.push_back(child->GetComponent<DaizaRoot>());
            }
        }
        return found;
    }

    kro::Common::EnemyDefinition enemies;
    // Owns the detached templates that the enemy definition and the panel's prefab pointer refer
    // to, so it must keep them for the whole test.
    std::vector<std::unique_ptr<platform::SceneObject>> templates;
    MapUI* panel = nullptr;
};

// With the player on floor index 2, pedestals 0 and 1 stand empty, 2 carries the fallen figure,
// and 3 and 4 each carry one enemy look.
TEST_F(MapUITest, PedestalsShowClearedFloorsTheFallenPlayerAndTheEnemiesAhead) {
    panel->SetupContentUI(items());
    ASSERT_NE(panel->mapRendererItems, nullptr);
    const std::vector<DaizaRoot*> pedestals = Pedestals();
    ASSERT_EQ(pedestals.size(), 5U);
    EXPECT_FALSE(panel->mapRendererItems->daizaRootBase->Object().ActiveSelf());
    platform::SceneObject& figure = panel->mapRendererItems->stickManDeadAnimator->Object();
    for (std::size_t k = 0; k < pedestals.size(); ++k) {
        platform::SceneObject& pedestal = pedestals[k]->Object();
        EXPECT_EQ(pedestals[k]->mapNumText->text, std::to_string(k + 1));
        // The line leads to the next pedestal, so the last one, index 4, has it switched off.
        EXPECT_EQ(pedestals[k]->nextLineRenderer->Object().ActiveSelf(), k != 4) << k;
        EXPECT_NEAR(pedestal.GetTransform().Position().x,
                    panel->mapRendererItems->daizaRootBase->Object().GetTransform().Position().x + 1.5F * k,
                    1e-4F);
        // Line and number, plus what stands on it.
        const std::size_t extra = pedestal.Children().size() - 2;
        EXPECT_EQ(extra, k < 2 ? 0U : 1U) << k;
    }
    EXPECT_EQ(figure.Parent(), &pedestals[2]->Object());
    EXPECT_TRUE(figure.ActiveSelf());
    const platform::SceneObject& enemyLook = *pedestals[3]->Object().Children().back();
    EXPECT_EQ(enemyLook.name, "Look");
    // The look was scaled to 2 in its template and must keep that size after being placed under a
    // pedestal.
    EXPECT_NEAR(enemyLook.GetTransform().localScale.x, 2.0F, 1e-5F);
    EXPECT_EQ(panel->mapRendererItems->Object().GetTransform().Position(), MapUI::MAPRENDERER_HIDEPOS);
}

TEST_F(MapUITest, TheCameraPansToThePedestalWhereThePlayerFell) {
    panel->SetupContentUI(items());
    platform::Transform& camera = panel->mapRendererItems->mapRenderCamera->Object().GetTransform();
    const platform::Vec3 start = camera.Position();
    panel->OnShow(items());
    // The extra frame makes up for the fraction lost when the division is cut to a whole number.
    Frame(static_cast<int>(MapUI::kCameraMoveTime / kFrame) + 1);
    // The player fell two pedestals along at 1.5 apart, so the camera travels 3.0 in x and keeps
    // its height.
    EXPECT_NEAR(camera.Position().x - start.x, 3.0F, 1e-4F);
    EXPECT_NEAR(camera.Position().y, start.y, 1e-4F);
}

TEST_F(MapUITest, AnEnemyWithoutALookStopsTheMapWithItsError) {
    // Only the last floor uses the enemy without a look. All five pedestals still exist, and
    // pedestal 3 has its line, number and look, since it was finished before the error.
    resources._stageDatas[0].floorDatas[4].fixSpawnVeriations[0].variation[0].enemySetTableID = 1;
    panel->SetupContentUI(items());
    EXPECT_TRUE(log.Contains("[ResultCanvasManager] Target character doesn`t have ACharacterComponent."));
    EXPECT_EQ(Pedestals().size(), 5U);
    EXPECT_EQ(Pedestals()[3]->Object().Children().size(), 3U);
}

// The other tests call SetupContentUI directly without asking ShouldActivate first. Here nothing
// has killed the player, so the panel must decline.
TEST_F(MapUITest, OnlyADeadPlayerGetsTheMap) {
    EXPECT_FALSE(panel->ShouldActivate(items()));
}

}  // namespace
}  // namespace kro::Battle::testing
