// GameRuleSystem - the backpack's money (purchases, sales, paid rerolls) and
// its animated display, the stage and camera layout for the backpack's size
// (animated when the backpack grows), the field number and the next-field
// button, and the departure: it sells the parked weapon, stores a picture of
// the backpack in the save, plays the closing animation and asks GameMain to
// load the battle.
//
// The sixth system of the backpack scene, updated every frame (it advances
// the money count-up). Every money change is written to the save at once and
// announced with onFluctuateMoney. A purchase never drives money below 0.
#pragma once

#include <string>

#include "backpack/rules/StageLayout.h"
#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"
#include "platform/core/Sequence.h"

namespace kro::BackPack {

class GridWeaponComponent;

class GameRuleSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr float kStageExpandPeriod = 0.2F;  // seconds
    static constexpr float kMoneyCountupPeriod = 0.5F;
    static constexpr float kFinishPerformancePeriod = 0.5F;

    void SetupEvents() override;
    void OnLoaded() override;
    void OnUpdate(float deltaTime) override;

    // The picture of the backpack as the capture camera renders it, PNG in Base64.
    [[nodiscard]] std::string CaptureGridPng() const;

private:
    void OnWeaponSold(GridWeaponComponent& weapon);
    void OnWeaponBought(GridWeaponComponent& weapon);
    void OnConsumeMoney(int amount);
    void ChangeMoney(int newMoney);
    void SpawnMoneyEffect(int price, const platform::Vec3& worldPosition);
    void OnFinishedTutorial();
    void Departure();
    void CaptureGrid();
    [[nodiscard]] StageLayout CurrentLayout() const;
    void ApplyLayout(const StageLayout& layout);

    platform::Sequence CountupMoneyTextIE(int target, int prev, float period);
    platform::Sequence ExpandStage(float period);
    platform::Sequence FinishPerformanceExecute(float period);

    StagePoses poses;
    platform::Vec3 cameraIntervalDirection{0, 0, 0};
    platform::Vec3 initLowerPosition{0, 0, 0};
    platform::Vec3 initUpperPosition{0, 0, 0};
    float moneyOffset = 50;  // screen pixels the sale text floats above the sold weapon
    platform::Sequence moneyCountupIE;
};

}  // namespace kro::BackPack
