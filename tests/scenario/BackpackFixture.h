// BackpackFixture - drives the real "BackPackScene" headless: the shipped
// master sheets with the backpack's content, a save prepared by the test, an
// engine stepped at the headless frame time and a scripted finger. Helpers
// turn world positions into touches (taps on tiles and buttons, drags of
// weapons onto cells) and read the scene's GameStat and the save.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backpack/GameMain.h"
#include "data/save/SaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/TouchInput.h"
#include "support/TempDir.h"

namespace kro::scenario {

class BackpackFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] Common::SaveData& Save() const;
    // The save document as it is stored (read back from the store).
    [[nodiscard]] Common::SaveData StoredSave() const;

    // Loads the scene and steps until its systems run.
    void LoadScene();
    void Step(int frames = 1);
    // Steps until the condition holds; false after the frame limit.
    bool StepUntil(const std::function<bool()>& condition, int frameLimit = 600);

    [[nodiscard]] BackPack::GameMain& Main() const;
    [[nodiscard]] BackPack::GameStat& Stat() const;

    void TapScreen(const platform::Vec2& point);
    void TapCell(const platform::Vec3i& cell);
    void TapButton(const platform::ObjectComponent& widget);
    // Presses, drags the held weapon over the cell, holds still and lets go.
    void DragTo(const platform::Vec2& pressPoint, const platform::Vec3& world, int settleFrames = 20);
    void DragToCell(const platform::Vec2& pressPoint, const platform::Vec3i& cell) {
        DragTo(pressPoint, CellWorld(cell));
    }
    // Presses and moves the finger itself to a screen point (drops on areas), holds still and lets go.
    void DragFingerTo(const platform::Vec2& pressPoint, const platform::Vec2& releasePoint,
                      int settleFrames = 20);
    // Moves a held finger smoothly to a screen point.
    void MoveFinger(const platform::Vec2& from, const platform::Vec2& to, int steps = 12);
    [[nodiscard]] platform::Vec2 WeaponScreenPoint(const BackPack::GridWeaponComponent& weapon) const;
    [[nodiscard]] platform::Vec2 PriceTagPoint(int slot) const;
    [[nodiscard]] platform::Vec3 CellWorld(const platform::Vec3i& cell) const;
    [[nodiscard]] BackPack::GridWeaponComponent* ShopWeapon(int slot) const;
    [[nodiscard]] BackPack::GridWeaponComponent* WeaponAt(const platform::Vec3i& cell) const;
    [[nodiscard]] platform::Vec3 AreaWorld(const std::string& name) const;

    kro::testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedTouchSource touches;
};

}  // namespace kro::scenario
