// TutorialControlSystem - the guided tutorial of the first backpack visits,
// in three steps: unlock the given tiles one after another, move the
// starting weapon onto a given cell, buy a weapon and put it on the grid.
// Each step is shown with the animated finger (and an arrow) and the target
// tiles glow with an extra material.
//
// The last (fourteenth) system of the backpack scene, updated every frame.
// The state (SaveData::tutorialState) only moves forward, Unlock -> Hold ->
// Shop -> Finish, and each move is saved at once, so a visit resumes the step
// it was left in. Completing a step sends its analytics event. Other systems
// read the state to restrict what the player may do meanwhile.
#pragma once

#include <string_view>

#include "data/save/TutorialState.h"
#include "framework/Event.h"
#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace kro::BackPack {

class GridWeaponComponent;

class TutorialControlSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr platform::Vec3 unlockOffset{0.25F, 0, 0.5F};  // world offsets from the target
    static constexpr platform::Vec3 holdOffset{-0.5F, 3, 0};
    static constexpr platform::Vec3 shopOffset{-0.5F, 0, 0};
    static constexpr float shopStartMoveTime = 0.42F;  // seconds into the finger's loop
    static constexpr float shopEndMoveTime = 0.92F;

    void SetupEvents() override;
    void OnLoaded() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnUnlockGridTile();
    void OnWeaponPutGridTile(const GridWeaponComponent& weapon);
    void SetupHoldTutorial();
    void SetupShopTutorial();
    void FinishShopTutorial();
    void SaveState(kro::Common::TutorialState state);
    void PlaceAtWorld(platform::SceneObject& uiObject, const platform::Vec3& world) const;
    void PlayFinger(std::string_view state);
    void BlinkTargetWeaponOnPos(const GridWeaponComponent& weapon, const platform::Vec3i& cell, int rotation);
    platform::Sequence ShopTutorialIE(platform::Vec3 startPoint, platform::Vec3 targetPoint);

    platform::Vec3 finishOffset{-100, 160, 0};  // reference pixels from the next button
    Tessel::ListenerId unlockListener = 0;
    Tessel::ListenerId holdTouchListener = 0;
};

}  // namespace kro::BackPack
