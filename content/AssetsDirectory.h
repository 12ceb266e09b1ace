// Where the game's data files (master sheets, fonts) are read from: the
// KRO_ASSETS environment variable when set, else the source tree's assets/.
#pragma once

#include <filesystem>

namespace kro::content {

[[nodiscard]] std::filesystem::path AssetsDirectory();

}  // namespace kro::content
