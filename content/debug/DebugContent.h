// DebugContent - puts the debug tools into the game: the "DebugSetting"
// record (developMode from the development setting, so it is off in the
// shipped data; the master spreadsheet's sheet names; the overlay template;
// the game's enemy definition) and the debug manager's start-up check,
// which runs once after the first scene has loaded.
//
// InstallDebugTools is called by the game's entry point (content/Game.cpp)
// after the engine exists and before the first scene loads; a call without a
// running engine logs an error and registers no check. Tests call it again
// for each engine they make: the record is registered afresh each time.
#pragma once

#include <memory>

#include "debug/DebugSetting.h"

namespace kro::content::debug {

// A record as the game ships it, with developMode read from the development setting.
[[nodiscard]] std::shared_ptr<GameDebug::DebugSetting> MakeDebugSetting();

void InstallDebugTools();

}  // namespace kro::content::debug
