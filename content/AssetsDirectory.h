// Where the game's data files (master sheets, fonts) are read from, first
// match wins:
//   1. the KRO_ASSETS environment variable, when set;
//   2. share/kro beside the program's own folder (<prefix>/bin/kro reads
//      <prefix>/share/kro), where an installed game has them;
//   3. the source tree's assets/, for programs run from a build folder.
#pragma once

#include <filesystem>

namespace kro::content {

[[nodiscard]] std::filesystem::path AssetsDirectory();
// The installed location for a program at `program` (whether or not it exists).
[[nodiscard]] std::filesystem::path InstalledAssetsDirectory(const std::filesystem::path& program);

}  // namespace kro::content
