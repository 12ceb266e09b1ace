/*
 * Runs the floor from the saved progress to its end through the shared gameStat. SetupGameStat
 * must come first, because SystemSetupBeforeStart reads the floor's time from floorData; that step
 * also finds the player and the panel parent which the later methods rely on. OnUpdate counts the
 * time down and calls ClearFloor, while JudgePlayerDead waits on onDead for the other ending.
 */
#include "battle/systems/GameRuleSystem.h"

#include <cstdio>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/DetailedCalculator.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/items/ItemDropperComponent.h"
#include "battle/ui/PlayerStatusUI.h"
#include "battle/ui/ProgressUI.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveData.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {

std::string GameRuleSystem::FieldNumberText(int floorIndex) {
    // Sixteen characters hold any int with its sign and terminator. Two digits are a minimum, so
    // index 99 gives 100.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", floorIndex + 1);
    return std::string(ProgressUI::TEXT_FIELDNUMBER_TITLE) + " " + digits;
}

std::string GameRuleSystem::RemainTimeText(float battleTime) {
    // Fractions are cut off, not rounded: 125.9 becomes 125 seconds and 2 minutes, shown as 02:05.
    // The last second therefore already reads 00:00.
    const int seconds = battleTime > 0.0F ? static_cast<int>(battleTime) : 0;
    const int minutes = battleTime > 0.0F ? static_cast<int>(battleTime / 60.0F) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds % 60);
    return text;
}

void GameRuleSystem::SetupGameStat() {
    const kro::Common::SaveData::MainGameData& run = SaveDataOf().mainGame;
    const auto stages = ResourcesDataOf().stageDatas();
    // The saved stage and floor numbers are used directly as indices, so they must lie inside
    // their tables. gameStat keeps the addresses of the entries, not copies.
    gameStat->stageData = &stages[static_cast<std::size_t>(run.nowPlayingStageID)];
    gameStat->floorData = &gameStat->stageData->floorDatas[static_cast<std::size_t>(run.currentFloor)];
}

void GameRuleSystem::SetupEvents() {
    gameEvent->onDead.Append([this](HitpointComponent& hitpoint) { JudgePlayerDead(hitpoint); });
}

void GameRuleSystem::SystemSetupBeforeStart() {
    gameStat->battleTime = gameStat->floorData->battleTime;
    if (Tessel::Entity* followed = entityManager->GetFirst<CameraFollowerGroup>()) {
        platform::Camera* camera = platform::Camera::Main();
        auto* follower = followed->GetComponent<CameraFollowerComponent>();
        if (camera != nullptr && follower != nullptr) {
            gameEvent->onSetCamera.Raise(*follower, *camera);
        }
    }
    entityManager->Foreach<PlayerGroup>([this](PlayerGroup& group) {
        // The first group with data1 set wins. Its address is kept for the whole floor, so the
        // group must not move in memory.
        if (gameStat->playerGroup == nullptr && group.data1 != nullptr) {
            gameStat->playerGroup = &group;
        }
    });
    if (canvas1 != nullptr && canvas1->fieldNumberText != nullptr) {
        canvas1->fieldNumberText->text = FieldNumberText(SaveDataOf().mainGame.currentFloor);
    }
    // The clock shows the floor's whole time while the screen fades in, not a blank 00:00.
    if (canvas1 != nullptr && canvas1->remainTimeText != nullptr) {
        canvas1->remainTimeText->text = RemainTimeText(gameStat->battleTime);
    }
    player = gameStat->playerGroup != nullptr ? gameStat->playerGroup->entity : nullptr;
    if (canvas2 != nullptr && canvas2->playerStatusRoot != nullptr) {
        // A parent found here also proves that playerStatusRoot exists, which PlaceStatusPanel
        // relies on when it uses the root without testing it.
        statusPanelParent = canvas2->playerStatusRoot->ParentRect();
    }
}

void GameRuleSystem::OnUpdate(float deltaTime) {
    playTimeCounter += deltaTime;
    if (playTimeCounter >= 1.0F) {
        // One is subtracted instead of resetting to zero so that the fraction carries over: 0.98 +
        // 0.05 leaves 0.03. A frame longer than a second counts one now and the rest in later
        // frames.
        playTimeCounter -= 1.0F;
        ++gameStat->playTimeCount;
    }
    gameStat->battleTime -= deltaTime;
    // Nothing here remembers that the floor was cleared, and battleTime stays at or below zero.
    // Ending only once depends on this system being removed after onGameCleared.
    if (gameStat->battleTime <= 0.0F) {
        ClearFloor();
    }
    if (canvas1 != nullptr && canvas1->remainTimeText != nullptr) {
        canvas1->remainTimeText->text = RemainTimeText(gameStat->battleTime);
    }
    PlaceStatusPanel();
}

void GameRuleSystem::ClearFloor() {
    gameEvent->onGameCleared.Raise();
    entityManager->Foreach<EnemyGroup>([this](EnemyGroup& enemy) {
        if (enemy.data1 == nullptr || enemy.data2 == nullptr || enemy.data3 == nullptr) {
            return;
        }
        // An enemy already dead (its death effect still playing) has had its one onDead.
        if (enemy.data3->currentHP <= 0) {
            return;
        }
        // The drops are emptied before onDead is raised, so that handlers of the event find
        // nothing to drop.
        if (auto* dropper = enemy.entity->GetComponent<ItemDropperComponent>()) {
            dropper->dropMoneyAmount = 0;
            dropper->dropExpAmount = 0;
            dropper->otherDropItems.clear();
        }
        gameEvent->onDead.Raise(*enemy.data3);
    });
    // Raised once after the loop, not once per enemy.
    gameEvent->onVribrate.Raise(HapticsType::Success);
}

void GameRuleSystem::PlaceStatusPanel() {
    if (player == nullptr || statusPanelParent == nullptr || canvas2 == nullptr) {
        return;
    }
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    // World to screen, then screen to the parent's own space, because the panel is placed relative
    // to its parent. The conversion to Vec2 drops the depth.
    const platform::Vec3 screen = camera->WorldToScreen(player->transform->Position());
    const platform::Vec2 local = platform::ScreenToCanvasPoint(*statusPanelParent, platform::Vec2(screen));
    canvas2->playerStatusRoot->SetAnchoredPosition(local + Resources().playerStatusUIOffset);
}

void GameRuleSystem::JudgePlayerDead(HitpointComponent& hitpoint) {
    PlayerGroup* playerGroup = gameStat->playerGroup;
    // onDead also arrives for enemies and barrels, including those ClearFloor raises; only the
    // player's own hit points, compared by address, end the floor.
    if (playerGroup == nullptr || playerGroup->data6 != &hitpoint) {
        return;
    }
    if (GunmanComponent* gunman = playerGroup->data5) {
        for (const HandleGunListElement& held : gunman->handleGuns) {
            if (held.gunComponent == nullptr) {
                continue;
            }
            auto* move = held.gunComponent->owner()->GetComponent<MoveComponent>();
            if (move == nullptr) {
                continue;
            }
            move->enable = false;
            if (move->rigidbody != nullptr) {
                // Gravity pulls the gun down while a separate random impulse for each gun scatters
                // them.
                move->rigidbody->SetUseGravity(true);
                move->rigidbody->AddForce(DetailedCalculator::GetRandomizeVector(),
                                          platform::ForceMode::Impulse);
            }
        }
    }
    // Turned off before the event, so handlers of onGameFailed already see it false. GunnerSystem
    // stops iterating guns on the same flag.
    gameStat->playable = false;
    gameEvent->onGameFailed.Raise();
}

}  // namespace kro::Battle
