#include "content/bot/BattlePilot.h"

#include <cstdio>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameMain.h"
#include "battle/Groups.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/screens/AContentRoot.h"
#include "battle/ui/AResultCanvas.h"
#include "battle/ui/Canvases.h"
#include "content/bot/WidgetTaps.h"
#include "data/save/Singleton.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace kro::bot {
namespace {

kro::Battle::HitpointComponent* EnemyHitPoints(const platform::SceneObject& object) {
    if (!object.ActiveSelf()) {
        return nullptr;
    }
    const auto* holder = object.GetComponent<kro::Battle::EntityComponent>();
    if (holder == nullptr || holder->owner() == nullptr) {
        return nullptr;
    }
    const Tessel::Entity& entity = *holder->owner();
    if (entity.GetComponent<kro::Battle::AIInputComponent>() == nullptr) {
        return nullptr;
    }
    return entity.GetComponent<kro::Battle::HitpointComponent>();
}

}  // namespace

void BattlePilot::OnSceneEntered(PilotContext& context) {
    platform::SceneObject* main = context.scene.Find("GameMain");
    gameMain = main != nullptr ? main->GetComponent<kro::Battle::GameMain>() : nullptr;
    platform::SceneObject* player = context.scene.Find("Player");
    const auto* holder = player != nullptr ? player->GetComponent<kro::Battle::EntityComponent>() : nullptr;
    playerHP = nullptr;
    if (holder != nullptr) {
        for (const auto& component : holder->components) {
            if (auto* hp = dynamic_cast<kro::Battle::HitpointComponent*>(component.get())) {
                playerHP = hp;
            }
        }
    }
    summary = {};
    lastEnemyHP.clear();
    playTime = 0.0F;
    nextReport = 1.0F;
    lastReportedPosition = {0, 0, 0};
    loopSign = 1.0F;
    fingerDown = false;
    pressedRestart = false;
    if (kro::Common::Singleton::instance != nullptr) {
        summary.floor = kro::Common::Singleton::instance->saveData.mainGame.currentFloor + 1;
    }
    context.report("battle: floor " + std::to_string(summary.floor) + " begins");
}

platform::Vec3 BattlePilot::WalkDirection(const platform::Vec3& player, const platform::Vec3& awayFromEnemies,
                                          float loopSign) {
    const platform::Vec3 flat{player.x, 0.0F, player.z};
    const float distance = glm::length(flat);
    platform::Vec3 loop{1, 0, 0};
    if (distance > 1e-3F) {
        const platform::Vec3 outward = flat / distance;
        const platform::Vec3 tangent = platform::Vec3{-outward.z, 0.0F, outward.x} * loopSign;
        loop = tangent + outward * ((kLoopRadius - distance) / kLoopRadius);
    }
    const platform::Vec3 wanted = loop + awayFromEnemies * 2.5F;
    const float length = glm::length(wanted);
    return length > 1e-3F ? wanted / length : loop;
}

platform::Vec3 BattlePilot::WatchEnemies(PilotContext& context, const platform::Vec3& player) {
    platform::Vec3 away{0, 0, 0};
    enemiesOnFloor = 0;
    for (const auto& root : context.scene.Roots()) {
        kro::Battle::HitpointComponent* hp = EnemyHitPoints(*root);
        if (hp == nullptr) {
            continue;
        }
        const int current = hp->currentHP;
        auto [entry, added] = lastEnemyHP.try_emplace(hp, current);
        const int last = entry->second;
        if (!added && current < last && last > 0) {
            summary.damageDealt += last - current;
            if (current <= 0) {
                ++summary.enemiesDefeated;
            }
        }
        entry->second = current;
        if (current <= 0) {
            continue;
        }
        ++enemiesOnFloor;
        const platform::Vec3 offset = player - root->GetTransform().Position();
        const float distance = glm::length(platform::Vec3{offset.x, 0.0F, offset.z});
        if (distance < kKeepAwayDistance && distance > 1e-3F) {
            away += platform::Vec3{offset.x, 0.0F, offset.z} / (distance * distance);
        }
    }
    return away;
}

void BattlePilot::Steer(PilotContext& context, const platform::Vec3& direction) {
    if (!context.touches.Idle()) {
        return;
    }
    if (!fingerDown) {
        context.touches.Down(kStickCentre);
        fingerDown = true;
        return;
    }
    context.touches.MoveTo(kStickCentre + platform::Vec2{direction.x, direction.z} * kStickReach);
}

std::string BattlePilot::ProgressLine(int enemies) const {
    char line[192];
    const platform::Vec3 at = playerHP->owner()->transform->Position();
    std::snprintf(
        line, sizeof line, "battle: %3.0f s  hp %d/%d  at (%.1f, %.1f)  enemies %d  defeated %d  damage %d",
        static_cast<double>(playTime), playerHP->currentHP, playerHP->maxHP, static_cast<double>(at.x),
        static_cast<double>(at.z), enemies, summary.enemiesDefeated, summary.damageDealt);
    return line;
}

void BattlePilot::EndFloor(PilotContext& context) {
    if (fingerDown) {
        context.touches.Up();
    }
    fingerDown = false;
    summary.ended = true;
    summary.cleared = playerHP == nullptr || playerHP->currentHP > 0;
    summary.secondsSurvived = playTime;
    summary.playerHP = playerHP != nullptr ? playerHP->currentHP : 0;
    summary.playerMaxHP = playerHP != nullptr ? playerHP->maxHP : 0;
    char line[224];
    std::snprintf(
        line, sizeof line,
        "battle summary: floor %d %s, survived %.1f s, enemies defeated %d, damage dealt %d, player hp %d/%d",
        summary.floor, summary.cleared ? "cleared" : "failed", static_cast<double>(summary.secondsSurvived),
        summary.enemiesDefeated, summary.damageDealt, summary.playerHP, summary.playerMaxHP);
    context.report(line);
    ++context.progress.floorsFinished;
}

void BattlePilot::ReportResult(PilotContext& context, const kro::Battle::AResultCanvas& canvas) const {
    const auto gems = gameMain->gameStat.currencies.GetElement(kro::Battle::Resources().currencyTYpe_Gem);
    const int runGems = gems ? gems->value.currentAmount : 0;
    const kro::Common::SaveData& save = kro::Common::Singleton::instance->saveData;
    std::string panels;
    for (const kro::Battle::AContentRoot* content : canvas.contentRoots) {
        if (content != nullptr && content->Object().ActiveSelf()) {
            panels += (panels.empty() ? "" : ", ") + content->Object().name;
        }
    }
    const bool clear =
        &canvas == static_cast<const kro::Battle::AResultCanvas*>(gameMain->canvases->clearCanvas);
    context.report(std::string("result: ") + (clear ? "stage clear" : "failed") + " on floor " +
                   std::to_string(summary.floor) + ", run gems " + std::to_string(runGems) +
                   ", lasting gems " + std::to_string(save.gem) + ", panels [" + panels + "]");
}

void BattlePilot::PressRestartWhenShown(PilotContext& context) {
    if (pressedRestart || gameMain->canvases == nullptr || !context.touches.Idle()) {
        return;
    }
    for (kro::Battle::AResultCanvas* canvas :
         {static_cast<kro::Battle::AResultCanvas*>(gameMain->canvases->failedCanvas),
          static_cast<kro::Battle::AResultCanvas*>(gameMain->canvases->clearCanvas)}) {
        if (canvas == nullptr || !canvas->Object().ActiveSelf() || canvas->reStartButton == nullptr) {
            continue;
        }
        if (canvas->buttonsRoot == nullptr || !canvas->buttonsRoot->Object().ActiveInHierarchy()) {
            continue;
        }
        const auto* rect = canvas->reStartButton->Object().GetComponent<platform::UiRect>();
        if (rect == nullptr) {
            continue;
        }
        ReportResult(context, *canvas);
        TapWidget(context.touches, *rect);
        pressedRestart = true;
        context.progress.restartPressed = true;
        context.report("battle: pressed RESTART, back to the title");
    }
}

void BattlePilot::OnFrame(PilotContext& context, float deltaTime) {
    if (gameMain == nullptr || playerHP == nullptr) {
        return;
    }
    if (summary.ended) {
        PressRestartWhenShown(context);
        return;
    }
    if (gameMain->FloorEnded()) {
        const platform::Vec3 player = playerHP->owner()->transform->Position();
        WatchEnemies(context, player);
        EndFloor(context);
        return;
    }
    if (gameMain->updater == nullptr || !gameMain->updater->IsEnabled()) {
        return;
    }
    playTime += deltaTime;
    const platform::Vec3 player = playerHP->owner()->transform->Position();
    const platform::Vec3 away = WatchEnemies(context, player);
    Steer(context, WalkDirection(player, away, loopSign));
    if (playTime >= nextReport) {
        nextReport += 1.0F;
        constexpr float kStuckDistance = 0.5F;  // less than this in a second of walking: blocked
        if (glm::distance(player, lastReportedPosition) < kStuckDistance) {
            loopSign = -loopSign;
        }
        lastReportedPosition = player;
        context.report(ProgressLine(enemiesOnFloor));
    }
}

void RegisterBattlePilot() {
    RegisterPilot("BattleScene", [] { return std::make_unique<BattlePilot>(); });
}

}  // namespace kro::bot
