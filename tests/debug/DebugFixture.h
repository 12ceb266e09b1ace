// DebugFixture - the whole game headless with the debug tools switched on:
// the shipped content, developMode on, the sheet endpoint pointed at a
// SheetServer on 127.0.0.1 that serves the shipped master sheets in the
// spreadsheet's layout (each record in its column, every cell quoted), a
// short download time-out, and an engine stepped at the headless frame time.
// A test changes the served sheets, loads a scene and runs the remote load.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SheetServer.h"
#include "data/loaders/MasterSheets.h"
#include "data/save/SaveData.h"
#include "debug/DebugLayouts.h"
#include "debug/DebugManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TouchInput.h"
#include "support/TempDir.h"

namespace kro::testing {

// A sheet as the spreadsheet service exports it: one record per row in the layout's column.
[[nodiscard]] std::string SpreadsheetText(const GameDebug::SheetLayout& layout,
                                          const std::vector<std::string>& lines);
// A table exported whole (the level setting).
[[nodiscard]] std::string SpreadsheetText(const Tessel::Common::CSVRows& rows);

class DebugFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Serves every sheet the shipped master data has, under the shipped DebugSetting's sheet names.
    void ServeShippedSheets();
    // Loads the scene; with the debug tools on, steps until the remote load has finished.
    void LoadScene(const std::string& name);
    void Step(int frames = 1);
    bool StepUntil(const std::function<bool()>& condition, int frameLimit = 600);

    [[nodiscard]] GameDebug::DebugManager& Manager() const;
    [[nodiscard]] Common::SaveData& Save() const;
    [[nodiscard]] Common::SaveData StoredSave() const;

    Common::MasterSheets shipped;
    TempDir dataDir;
    SheetServer sheets;
    std::unique_ptr<platform::LogCapture> log;
    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedTouchSource touches;
};

}  // namespace kro::testing
