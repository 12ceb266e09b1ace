/*
 * Runs the weapon tip from two touch events and the frame update. Picking up a weapon fills the
 * content, takes its size and places the panel; the update counts the hold time, activates the
 * root and then moves the panel each frame; release closes the contents and resets the count. The
 * held weapon, the panel and the settings come from GameStat, while the size of the open content
 * is kept here between placements.
 */
#include "backpack/tips/WeaponTipSystem.h"

#include <algorithm>

#include "backpack/GameStat.h"
#include "backpack/SceneAccess.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/tips/WeaponContent.h"
#include "backpack/tips/WeaponTipUI.h"
#include "framework/Entity.h"
#include "framework/backpack/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace kro::BackPack {

namespace {

platform::Vec2 ScreenSize() {
    return {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())};
}

}  // namespace

void WeaponTipSystem::SetupEvents() {
    gameEvent->onWeaponTouchBegin.Append([this](GridWeaponComponent& weapon) { OpenWeaponTip(weapon); });
    gameEvent->onWeaponTouchEnded.Append([this](GridWeaponComponent&) { CloseWeaponTip(); });
}

void WeaponTipSystem::OnLoaded() {
    // Scaled once at load, because the offset is added to screen pixels later.
    tipOffset = platform::Vec3(gameStat->tipXOffset, gameStat->tipYOffset, 0) * platform::ExpandScale();
}

void WeaponTipSystem::OnUpdate(float deltaTime) {
    if (!gameStat->isTouchingWeapon || gameStat->touchingGridWeapon == nullptr ||
        gameStat->weaponTipUI == nullptr)
        return;
    if (isWeaponTipActive) {
        PlaceWeaponTip(*gameStat->touchingGridWeapon);
        return;
    }
    delayTimeCount += deltaTime;
    // With a tipDelay of 0.5 and frames of 0.2 seconds the third frame passes (0.6); following
    // starts on the frame after.
    if (delayTimeCount < gameStat->tipDelay) return;
    // The panel's root stays shown from the first delay of the visit on: later holds show the opened
    // content at once at the pick-up point, and it starts following after the delay.
    gameStat->weaponTipUI->Object().SetActive(true);
    isWeaponTipActive = true;
}

void WeaponTipSystem::OpenWeaponTip(const GridWeaponComponent& weapon) {
    // Reset before the early return, so a weapon without a status does not inherit the hold time
    // of the one before.
    delayTimeCount = 0;
    isWeaponTipActive = false;
    WeaponTipUI* tip = gameStat->weaponTipUI;
    if (tip == nullptr || !weapon.itemStatus) return;
    const WeaponContent* content = tip->OnOpen(*weapon.itemStatus, Resources(), *gameStat);
    // Known only after OnOpen has chosen the content. Without one the size is 0 and just the
    // corner is kept on the screen.
    currentWidth = content != nullptr ? platform::ExpandScale() * content->tipWidth : 0;
    currentHeight = content != nullptr ? platform::ExpandScale() * content->tipHeight : 0;
    PlaceWeaponTip(weapon);
}

void WeaponTipSystem::CloseWeaponTip() {
    isWeaponTipActive = false;
    delayTimeCount = 0;
    if (gameStat->weaponTipUI != nullptr) gameStat->weaponTipUI->OnClose();
}

void WeaponTipSystem::PlaceWeaponTip(const GridWeaponComponent& weapon) {
    WeaponTipUI* tip = gameStat->weaponTipUI;
    // The panel itself is not tested here: both callers return early when it is null.
    if (tip->rootTransform == nullptr || gameStat->mainCamera == nullptr) return;
    const platform::Vec3 projected =
        gameStat->mainCamera->WorldToScreen(weapon.owner()->transform->Position());
    tip->rootTransform->Object().GetTransform().SetPosition(
        ClampedTipPosition(projected, tipOffset, {currentWidth, currentHeight}, ScreenSize()));
}

platform::Vec3 WeaponTipSystem::ClampedTipPosition(const platform::Vec3& projected,
                                                   const platform::Vec3& tipOffset,
                                                   const platform::Vec2& tipSize,
                                                   const platform::Vec2& screenSize) {
    const platform::Vec3 wanted = projected + tipOffset;
    // A panel wider or taller than the screen keeps its bottom-left corner on it.
    const float x = std::max(0.0F, std::min(wanted.x, screenSize.x - tipSize.x));
    // On a screen 1920 high, a panel of 300 wanted at 1800 goes down to 1620, and one wanted at
    // -50 goes up to 0. The max comes last because the upper limit can be negative, a case
    // std::clamp does not allow.
    const float y = std::max(0.0F, std::min(wanted.y, screenSize.y - tipSize.y));
    return {x, y, projected.z};
}

}  // namespace kro::BackPack
