/*
 * Builds a row of pedestals for the current stage and pans the map camera along it. SetupContentUI
 * creates the set, moves it to its hidden place and passes the saved stage and floor to
 * SetupMapRenderer, which dresses each pedestal according to its position relative to that floor.
 * OnShow later raises the camera pan as a tween. Pedestal spacing and camera travel both use
 * DAIZA_INTERVAL, so the pan ends as far along the row as the reached floor.
 */
#include "battle/screens/MapUI.h"

#include <algorithm>
#include <string>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/components/ACharacterComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/screens/Ease.h"
#include "battle/screens/MapRendererRoot.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ResourcesData.h"
#include "data/master/StageData.h"
#include "data/save/SaveData.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TextLabel.h"

namespace kro::Battle {
namespace {

const ACharacterComponent* CharacterOf(const platform::SceneObject& enemyTemplate) {
    // The character is looked up through the template's EntityComponent; without that holder the
    // result is null, which SetupMapRenderer treats as a failed build.
    const auto* holder = enemyTemplate.GetComponent<EntityComponent>();
    return holder != nullptr ? holder->Find<const ACharacterComponent>() : nullptr;
}

// The first enemy of a floor: the enemy of the set named by the first entry of its first fixed block.
const platform::SceneObject* FirstEnemyTemplate(const kro::Common::FloorData& floor) {
    const kro::Common::EnemyDefinition* definition = Resources().enemyDefinition;
    if (definition == nullptr || floor.fixSpawnVeriations.empty() ||
        floor.fixSpawnVeriations[0].variation.empty()) {
        return nullptr;
    }
    const auto sets = definition->enemySetTables();
    const int setId = floor.fixSpawnVeriations[0].variation[0].enemySetTableID;
    if (setId < 0 || setId >= static_cast<int>(sets.size())) return nullptr;
    const auto enemies = definition->definedEnemyList();
    // Two look-ups in a row: the block names a row of the set table, and that row's enemyID
    // indexes the enemy list. Set 4 with enemyID 2 gives the enemy at index 2. An index outside
    // its table gives null, and the floor's pedestal stays empty.
    const int enemyId = sets[static_cast<std::size_t>(setId)].enemyID;
    if (enemyId < 0 || enemyId >= static_cast<int>(enemies.size())) return nullptr;
    return enemies[static_cast<std::size_t>(enemyId)];
}

}  // namespace

bool MapUI::ShouldActivate(SystemBaseItems& systemBaseItems) {
    const PlayerGroup* player = systemBaseItems.gameStat->playerGroup;
    return player != nullptr && player->data6 != nullptr && player->data6->currentHP <= 0;
}

void MapUI::SetupContentUI(SystemBaseItems& /*systemBaseItems*/) {
    if (mapRendererItemsPrefab == nullptr) return;
    platform::SceneObject& set = platform::Instantiate(mapRendererItemsPrefab->Object());
    // Moved before the pedestals are built, because their world positions are taken from the
    // template inside this set.
    set.GetTransform().SetPosition(MAPRENDERER_HIDEPOS);
    mapRendererItems = set.GetComponent<MapRendererRoot>();
    const kro::Common::SaveData::MainGameData& run = SaveDataOf().mainGame;
    const auto stages = ResourcesDataOf().stageDatas();
    // With an unknown stage the set exists but gets no pedestals.
    if (run.nowPlayingStageID < 0 || run.nowPlayingStageID >= static_cast<int>(stages.size())) return;
    SetupMapRenderer(stages[static_cast<std::size_t>(run.nowPlayingStageID)], run.currentFloor);
}

bool MapUI::SetupMapRenderer(const kro::Common::StageData& stage, int currentFloor) {
    if (mapRendererItems == nullptr || mapRendererItems->daizaRootBase == nullptr) return false;
    platform::SceneObject& base = mapRendererItems->daizaRootBase->Object();
    const int floorCount = static_cast<int>(stage.floorDatas.size());
    bool complete = true;
    for (int k = 0; k < floorCount && complete; ++k) {
        platform::SceneObject& pedestal = platform::Instantiate(base, mapRendererItems->daizaList);
        // Offsets count from the template's own place: floor index 0 stands exactly there, index 3
        // stands 4.5 units to the right.
        pedestal.GetTransform().SetPosition(base.GetTransform().Position() +
                                            platform::kRight * (DAIZA_INTERVAL * static_cast<float>(k)));
        auto* daiza = pedestal.GetComponent<DaizaRoot>();
        if (daiza != nullptr && daiza->mapNumText != nullptr) daiza->mapNumText->text = std::to_string(k + 1);
        // The last floor has no next pedestal for its line to reach.
        if (k == floorCount - 1 && daiza != nullptr && daiza->nextLineRenderer != nullptr) {
            daiza->nextLineRenderer->Object().SetActive(false);
        }
        // With currentFloor 2 of 5 floors, pedestals 0 and 1 stay bare, 2 gets the fallen figure,
        // and 3 and 4 get enemies. If currentFloor is not below the floor count, all stay bare and
        // the figure is not moved.
        if (k < currentFloor) continue;
        if (k == currentFloor) {
            if (platform::AnimationController* figure = mapRendererItems->stickManDeadAnimator) {
                figure->Object().SetParent(&pedestal, false);
                figure->Object().GetTransform().localPosition = {0, 0, 0};
                figure->Object().SetActive(true);
            }
            continue;
        }
        const platform::SceneObject* enemy =
            FirstEnemyTemplate(stage.floorDatas[static_cast<std::size_t>(k)]);
        if (enemy == nullptr) continue;
        const ACharacterComponent* character = CharacterOf(*enemy);
        if (character == nullptr || character->rendererRoot == nullptr) {
            platform::Log::Error("[ResultCanvasManager] Target character doesn`t have ACharacterComponent.");
            // A template without a look stops the whole build, unlike a floor without a first
            // enemy, which is merely skipped.
            complete = false;
            break;
        }
        platform::SceneObject& look = platform::Instantiate(*character->rendererRoot, &pedestal);
        platform::Transform& transform = look.GetTransform();
        transform.localPosition = {0, 0, 0};
        // Only the renderer part is copied, away from its parents in the template, so their
        // scaling is folded into the copy's local scale; otherwise an enemy scaled by a parent
        // would show at the wrong size.
        transform.localScale = character->rendererRoot->GetTransform().LossyScale();
        transform.localRotation = platform::Quat(platform::Vec3(0.0F, ENEMYRENDERER_ROTATION, 0.0F));
    }
    // The template shares its place with the first pedestal, so it is hidden once all copies are
    // taken. After a failed build it stays as it was.
    if (complete) base.SetActive(false);
    return complete;
}

void MapUI::OnShow(SystemBaseItems& systemBaseItems) {
    platform::Sequence move = MapCameraMoveIE(kCameraMoveTime, SaveDataOf().mainGame.currentFloor);
    // Handed to the tween event because the pan counts TweenSystem's time step and must be
    // advanced at that rate.
    systemBaseItems.gameEvent->onTweenActivate.Raise(nullptr, move);
}

platform::Sequence MapUI::MapCameraMoveIE(float cameraMoveTime, int currentFloor) {
    if (mapRendererItems == nullptr || mapRendererItems->mapRenderCamera == nullptr) co_return;
    platform::Transform& camera = mapRendererItems->mapRenderCamera->Object().GetTransform();
    const platform::Vec3 start = camera.Position();
    // Relative to where the camera starts: floor index 2 moves it 3 units right, and index 0
    // leaves it in place for the full duration.
    const platform::Vec3 end = start + platform::kRight * (DAIZA_INTERVAL * static_cast<float>(currentFloor));
    const auto& curve = Resources().easeDef.easeOut;
    // Progress 0 first, rising fractions, and exactly the end at the last step.
    for (float counter = 0.0F;; counter += TweenSystem::timeInFrame) {
        // At 1.5 seconds a counter of 0.75 gives 0.5. A time of 0 or less gives 1 at once, so the
        // camera jumps to the end without yielding.
        const float progress = cameraMoveTime > 0.0F ? std::min(counter / cameraMoveTime, 1.0F) : 1.0F;
        // The clamp keeps a curve that overshoots from carrying the camera past its target.
        camera.SetPosition(start + (end - start) * std::clamp(Ease(curve, progress), 0.0F, 1.0F));
        if (progress >= 1.0F) break;
        co_yield nullptr;
    }
}

void MapUI::RemapReferences(const platform::CloneMap& map) {
    AContentRoot::RemapReferences(map);
    map.RemapInPlace(mapRendererItems);
}

}  // namespace kro::Battle
