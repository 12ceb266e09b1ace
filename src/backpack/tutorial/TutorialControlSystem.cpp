/*
 * Drives the tutorial as a state machine over the saved TutorialState. Loading sets up the display
 * of the saved step; grid events then move it on: the last tile unlocked leads to Hold, the weapon
 * on its cell to Shop, and a weapon put on the grid during Shop to Finish. The handlers test the
 * state first, so events that belong to another step have no effect. In the shop step a coroutine
 * moves the finger and ends by itself once the state has left Shop.
 */
#include "backpack/tutorial/TutorialControlSystem.h"

#include <algorithm>
#include <cmath>

#include "analytics/KVSendAnalyticsManager.h"
#include "backpack/BackPackSceneData.h"
#include "backpack/GameStat.h"
#include "backpack/SceneAccess.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "backpack/tutorial/TutorialUI.h"
#include "backpack/ui/GamePlayUI.h"
#include "framework/Entity.h"
#include "framework/backpack/GameEvent.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace kro::BackPack {

using kro::Common::TutorialState;

namespace {

// One sentence per step, over the screen while the step runs.
constexpr std::string_view kUnlockHint = "Tap the glowing tile to unlock it";
constexpr std::string_view kHoldHint = "Drag your weapon onto the glowing cells";
constexpr std::string_view kShopHint = "Buy a weapon: drag it from the shop onto the grid";
constexpr std::string_view kFinishHint = "All set! Tap NEXT to fight on the next field";

}  // namespace

void TutorialControlSystem::SetupEvents() {
    // The id is kept because this listener is removed after the last tile; the one below stays
    // attached and relies on the state test.
    unlockListener = gameEvent->onUnlockGridTile.Append([this](platform::Vec3i) { OnUnlockGridTile(); });
    gameEvent->onWeaponPutGridTile.Append(
        [this](GridWeaponComponent& weapon) { OnWeaponPutGridTile(weapon); });
}

void TutorialControlSystem::OnLoaded() {
    // Scaled in place, so this must run once per instance: a second call would multiply the offset
    // again.
    finishOffset *= platform::ExpandScale();
    TutorialUI& ui = *gameStat->tutorialUI;
    switch (CurrentTutorialState()) {
        case TutorialState::Unlock:
            // With no tile to unlock the step is skipped, and its analytics event is not sent.
            if (gameStat->tutorialGridTiles.empty()) {
                SetupHoldTutorial();
                SaveState(TutorialState::Hold);
            } else {
                PlaceAtWorld(
                    *ui.fingerUIRoot,
                    gameStat->tutorialGridTiles.front()->owner()->transform->Position() + unlockOffset);
                ui.fingerUIRoot->SetActive(true);
                PlayFinger("Unlock");
                ui.ShowHint(kUnlockHint);
            }
            break;
        case TutorialState::Hold:
            // Only the state is saved, not the listener, the glow or the hint, so a resumed step
            // is set up again in full.
            SetupHoldTutorial();
            break;
        case TutorialState::Shop:
            SetupShopTutorial();
            SaveState(TutorialState::Shop);
            break;
        case TutorialState::Finish:
            ui.Object().SetActive(false);
            break;
    }
}

void TutorialControlSystem::OnUpdate(float /*deltaTime*/) {
    // Projected again each frame, so the finger stays on its tile when the camera moves. The hold
    // step places it once, and the shop step moves it from its own sequence.
    if (CurrentTutorialState() != TutorialState::Unlock || gameStat->tutorialGridTiles.empty()) return;
    PlaceAtWorld(*gameStat->tutorialUI->fingerUIRoot,
                 gameStat->tutorialGridTiles.front()->owner()->transform->Position() + unlockOffset);
}

void TutorialControlSystem::OnUnlockGridTile() {
    if (CurrentTutorialState() != TutorialState::Unlock) return;
    TutorialUI& ui = *gameStat->tutorialUI;
    ui.fingerUIRoot->SetActive(false);
    // The unlocked tile must be out of the list by the time this event arrives: nothing here
    // removes it, and the front is taken as the next target. With two tiles, the first unlock
    // points at the second, and the second unlock starts the hold step.
    if (!gameStat->tutorialGridTiles.empty()) {
        PlaceAtWorld(*ui.fingerUIRoot,
                     gameStat->tutorialGridTiles.front()->owner()->transform->Position() + unlockOffset);
        ui.fingerUIRoot->SetActive(true);
        PlayFinger("Unlock");
        return;
    }
    SetupHoldTutorial();
    SaveState(TutorialState::Hold);
    // Reports the step just completed, not the one entered.
    kro::Common::KVSendAnalyticsManager::SendAnalytics_TutorialState(TutorialState::Unlock);
    // Runs inside this event's own raise, so the event has to allow a listener to be removed while
    // it is being called.
    gameEvent->onUnlockGridTile.Remove(unlockListener);
}

void TutorialControlSystem::SetupHoldTutorial() {
    TutorialUI& ui = *gameStat->tutorialUI;
    ui.fingerUIRoot->SetActive(true);
    ui.arrowUIRoot->SetActive(true);
    // The first stock weapon is the one to move. With an empty stock the finger and arrow stay
    // where they are, but the hint, the hidden button and the listener still apply.
    GridWeaponComponent* weapon = gameStat->stockWeapons.empty() ? nullptr : gameStat->stockWeapons.front();
    if (weapon != nullptr) {
        const platform::Vec3 point = weapon->owner()->transform->Position() + holdOffset;
        PlaceAtWorld(*ui.fingerUIRoot, point);
        PlaceAtWorld(*ui.arrowUIRoot, point);
    }
    PlayFinger("Hold");
    ui.ShowHint(kHoldHint);
    gameStat->gamePlayUI->ShowNextButton(false);
    // No automatic turn in this step: the weapon goes where the finger shows, as it is.
    holdTouchListener =
        gameEvent->onWeaponTouchBegin.Append([](GridWeaponComponent& held) { held.isRotated = true; });
    // Rotation 0 marks the cells of the unturned shape.
    if (weapon != nullptr) BlinkTargetWeaponOnPos(*weapon, gameStat->tutorialHoldPosition, 0);
}

void TutorialControlSystem::SetupShopTutorial() {
    TutorialUI& ui = *gameStat->tutorialUI;
    ui.fingerUIRoot->SetActive(true);
    ui.arrowUIRoot->SetActive(false);
    ui.ShowHint(kShopHint);
    gameStat->gamePlayUI->ShowNextButton(false);
    const auto& slots = gameStat->weaponShopComponent->weaponShopCases;
    // The weapon in the last shop case is the one pointed at.
    const GridWeaponComponent* weapon = slots.empty() ? nullptr : slots.back().gridWeaponComponent;
    const GridTileComponent* tile = gameStat->TileAt(gameStat->tutorialShopPosition);
    // Without a weapon or a target tile the hint still shows, but there is no finger path and no
    // glow.
    if (weapon == nullptr || tile == nullptr) return;
    const platform::Vec3 start = weapon->owner()->transform->Position() + shopOffset;
    PlaceAtWorld(*ui.fingerUIRoot, start);
    PlayFinger("Shop");
    const platform::Vec3 target = tile->owner()->transform->Position() + shopOffset;
    platform::Sequence finger = ShopTutorialIE(start, target);
    // The local sequence ends with this method, so a listener that runs it has to take it over.
    gameEvent->onTweenActivate.Raise(finger);
    BlinkTargetWeaponOnPos(*weapon, gameStat->tutorialShopPosition, 0);
}

void TutorialControlSystem::OnWeaponPutGridTile(const GridWeaponComponent& weapon) {
    const TutorialState state = CurrentTutorialState();
    // Another cell leaves the step open, and the player can try again. The shop step below accepts
    // a weapon on any cell; its target is only a suggestion.
    if (state == TutorialState::Hold && weapon.gridPosition == gameStat->tutorialHoldPosition) {
        // Left attached, it would go on marking weapons as rotated when they are picked up in
        // later steps.
        gameEvent->onWeaponTouchBegin.Remove(holdTouchListener);
        SetupShopTutorial();
        SaveState(TutorialState::Shop);
        kro::Common::KVSendAnalyticsManager::SendAnalytics_TutorialState(TutorialState::Hold);
    } else if (state == TutorialState::Shop) {
        FinishShopTutorial();
    }
}

void TutorialControlSystem::FinishShopTutorial() {
    TutorialUI& ui = *gameStat->tutorialUI;
    ui.fingerUIRoot->SetActive(false);
    ui.finishArrowUIRoot->SetActive(true);
    ui.blackMaskImage->SetActive(true);
    ui.ShowHint(kFinishHint);
    const platform::Vec3 button = gameStat->gamePlayUI->nextButton->GetTransform().Position();
    // The offset is already in screen pixels: at scale 1 a button at (900, 200) puts the arrow at
    // (800, 360), up and to the left.
    ui.finishArrowUIRoot->GetTransform().SetPosition(
        {button.x + finishOffset.x, button.y + finishOffset.y, 0});
    // Saved before the event below is raised, so its listeners find the new state in the save.
    SaveState(TutorialState::Finish);
    kro::Common::KVSendAnalyticsManager::SendAnalytics_TutorialState(TutorialState::Shop);
    gameEvent->onFinishedTutorial.Raise();
}

void TutorialControlSystem::SaveState(TutorialState state) {
    Save().tutorialState = state;
    WriteSave();
}

void TutorialControlSystem::PlaceAtWorld(platform::SceneObject& uiObject, const platform::Vec3& world) const {
    const platform::Vec3 screen = gameStat->mainCamera->WorldToScreen(world);
    // The projected depth is dropped; overlay parts are placed at z 0.
    uiObject.GetTransform().SetPosition({screen.x, screen.y, 0});
}

void TutorialControlSystem::PlayFinger(std::string_view state) {
    if (auto* animator = gameStat->tutorialUI->fingerUIAnimator) animator->Play(state, -1, 0);
}

void TutorialControlSystem::BlinkTargetWeaponOnPos(const GridWeaponComponent& weapon,
                                                   const platform::Vec3i& cell, int rotation) {
    const auto& effect = SceneData().tutorialPutEffect;
    if (!effect) return;
    // Visits the tiles the weapon would cover with its shape laid at the cell; tiles without a
    // graphic or a renderer are passed over.
    for (GridTileComponent* tile : gameStat->GetGridTileAtPosition(cell, weapon.Shape(rotation))) {
        if (tile->tileObjects.empty() || tile->tileObjects.front().tileGraphic == nullptr) continue;
        auto* renderer = tile->tileObjects.front().tileGraphic->GetComponent<platform::Renderer>();
        if (renderer == nullptr) continue;
        auto& materials = renderer->sharedMaterials;
        // Adds the effect once per renderer, as a tile may be marked in both the hold and the shop
        // step.
        if (std::find(materials.begin(), materials.end(), effect) == materials.end())
            materials.push_back(effect);
    }
}

// The points are taken by value because a coroutine outlives the call that made it, and references
// to the caller's locals would dangle. It also uses this system on each resume, so the system must
// live as long as the sequence runs.
platform::Sequence TutorialControlSystem::ShopTutorialIE(platform::Vec3 startPoint,
                                                         platform::Vec3 targetPoint) {
    platform::AnimationController* animator = gameStat->tutorialUI->fingerUIAnimator;
    if (animator != nullptr) animator->Evaluate(0);
    platform::SceneObject& finger = *gameStat->tutorialUI->fingerUIRoot;
    while (CurrentTutorialState() == TutorialState::Shop) {
        // Stays 0 without an animator, which keeps the finger at the weapon.
        float seconds = 0;
        if (animator != nullptr) {
            const platform::AnimationStateInfo info = animator->CurrentState(0);
            // The whole part of normalizedTime counts finished loops and is cut off: a length of
            // 1.2 at 2.5 gives 0.6 seconds into the loop.
            seconds = info.length * (info.normalizedTime - std::floor(info.normalizedTime));
        }
        const platform::Vec3 a = gameStat->mainCamera->WorldToScreen(startPoint + shopOffset);
        const platform::Vec3 b = gameStat->mainCamera->WorldToScreen(targetPoint + shopOffset);
        // The finger waits at the weapon, moves to the tile, rests there and jumps back.
        const float f = (seconds < shopStartMoveTime || seconds > 1.0F)
                            ? 0.0F
                            : std::clamp((seconds - shopStartMoveTime) * 2.0F, 0.0F, 1.0F);
        // At 0.67 seconds f is (0.67 - 0.42) * 2 = 0.5, halfway; it reaches 1 at 0.92 and falls
        // back to 0 after 1.0.
        const platform::Vec3 at = a + (b - a) * f;
        finger.GetTransform().SetPosition({at.x, at.y, 0});
        co_yield nullptr;
    }
}

}  // namespace kro::BackPack
