// TitleFixture - drives the real "TitleScene" headless with a resource record
// the test fills (one stage with a level table; upgrade types added by the
// suite), stub battle and backpack scenes, a save stored by the test, a
// scripted finger and an engine stepped at the headless frame time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/master/ResourcesData.h"
#include "data/save/SaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/TouchInput.h"
#include "support/TempDir.h"
#include "title/TitleMain.h"
#include "title/TitleStat.h"

namespace kro::testing {

class TitleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the save as the game would find it at start-up.
    static void StoreSave(const Common::SaveData& save);
    // The save document as it is stored (read back from the store).
    [[nodiscard]] static Common::SaveData StoredSave();
    // A returning player's save that shows the title screen.
    [[nodiscard]] static Common::SaveData ReturningPlayer();

    // Loads the title scene and steps until the title screen has faded in.
    void ShowTitle(const Common::SaveData& save);
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Steps until the condition holds; false after the frame limit.
    bool StepUntil(const std::function<bool()>& condition, int frameLimit = 600);
    // Steps until the current scene is no longer the title, at most the given frames; the frames stepped.
    int RunUntilTitleLeft(int maxFrames);
    // Taps a widget and steps until the finger has lifted.
    void Tap(const platform::ObjectComponent& widget);

    [[nodiscard]] Title::TitleMain& Main();
    [[nodiscard]] Title::TitleStat& Stat() { return *Main().titleStat; }

    TempDir dir;
    std::shared_ptr<Common::ResourcesData> resources = std::make_shared<Common::ResourcesData>();
    platform::ScriptedTouchSource touches;
    platform::Engine engine;
};

}  // namespace kro::testing
