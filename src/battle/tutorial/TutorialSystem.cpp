/*
 * Opens the move step before the battle starts and closes it through TutorialClear_Move, reached
 * from either the first drag or onGameCleared. The saved flag decides whether anything happens at
 * all, and `listening` tells whether moveListener is still subscribed.
 */
#include "battle/tutorial/TutorialSystem.h"

#include <string>

#include "analytics/KVSendAnalyticsManager.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/tutorial/TutorialUI.h"
#include "data/save/SaveData.h"
#include "framework/battle/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {
namespace {

kro::Common::BattleTutorialInfo& TutorialInfo() {
    return SaveDataOf().battleTutorialInfo;
}

}  // namespace

void TutorialSystem::SetupEvents() {
    gameEvent->onGameCleared.Append([this] { TutorialClear_Move(); });
}

void TutorialSystem::SystemSetupBeforeStart() {
    SetupTutorial_Move();
}

void TutorialSystem::SetupTutorial_Move() {
    if (TutorialInfo().isCompletedTutorial_Move) return;
    ShowFinger(true);
    listening = true;
    // The callback reads moveListener through `this` when it fires, after Append's result has been
    // stored; a copy captured here would hold the old id.
    moveListener = gameEvent->onOneTouchMove.Append([this](platform::Vec3 /*position*/) {
        gameEvent->onOneTouchMove.Remove(moveListener);
        // Cleared before TutorialClear_Move, which would otherwise remove the same listener a
        // second time.
        listening = false;
        TutorialClear_Move();
    });
}

void TutorialSystem::TutorialClear_Move() {
    kro::Common::BattleTutorialInfo& info = TutorialInfo();
    if (info.isCompletedTutorial_Move) return;
    // A clear before any drag also ends the drag listening, so nothing stays subscribed.
    if (listening) {
        gameEvent->onOneTouchMove.Remove(moveListener);
        listening = false;
    }
    ShowFinger(false);
    // Set before WriteSave, so the written save already contains the completed step.
    info.isCompletedTutorial_Move = true;
    WriteSave();
    kro::Common::KVSendAnalyticsManager::SendAnalytics_TutorialState(std::string(TUTORIALNAME_MOVE));
}

void TutorialSystem::ShowFinger(bool shown) {
    if (canvas1 != nullptr && canvas1->moveFingerRoot != nullptr)
        canvas1->moveFingerRoot->Object().SetActive(shown);
}

}  // namespace kro::Battle
