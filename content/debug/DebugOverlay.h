// DebugOverlay - the debug tools' overlay template "DebugUI", laid out on
// the 1080 x 1920 reference canvas: the kill counter at the top, the DEBUG
// button at the top left that opens the menu on the right (money and gem
// fields, pause, level-up, floor clear, save reset), and the loading cover
// with its progress text over everything while the master data downloads.
#pragma once

#include "platform/core/SceneObject.h"

namespace kro::content::debug {

inline constexpr const char* kDebugOverlayTemplate = "DebugUI";

// The stored template (built on first use).
[[nodiscard]] const platform::SceneObject& DebugOverlayTemplate();

}  // namespace kro::content::debug
