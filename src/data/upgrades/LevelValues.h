// LevelValues<T> - the per-level value list of an upgrade attribute, with the
// parsing SetValue needs and the lookup the apply operations need.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/upgrades/APermanentUpgradeAttribute.h"

namespace kro::Common::PermanentUpgrades {

// Parses every text (none may be empty) as T; throws ValueFormatError naming the first bad one.
template <class T>
[[nodiscard]] std::vector<T> ParseLevelValues(const std::vector<std::string>& texts);

// The value for level (1-based). Data with fewer values than the level is a
// data fault: one error line is logged and the last value is used, so a
// bought level never does less than the one before it; an empty list gives nothing.
template <class T>
[[nodiscard]] std::optional<T> ValueForLevel(const std::vector<T>& values, int level,
                                             std::string_view attribute);

// The value ValueForLevel gives, as the shortest text that reads back as it (empty where it gives
// nothing); logs nothing, since showing a level is no fault.
template <class T>
[[nodiscard]] std::string LevelValueText(const std::vector<T>& values, int level);

}  // namespace kro::Common::PermanentUpgrades
