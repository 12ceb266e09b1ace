/*
 * Tries three places in turn; a failed lookup of the running program moves on to the path built
 * in, without throwing. An empty KRO_ASSETS counts as unset.
 */
#include "content/AssetsDirectory.h"

#include <cstdlib>
#include <system_error>

namespace kro::content {

std::filesystem::path InstalledAssetsDirectory(const std::filesystem::path& program) {
    // Two steps up: /usr/bin/kro gives /usr, then /usr/share/kro.
    return program.parent_path().parent_path() / "share" / "kro";
}

std::filesystem::path AssetsDirectory() {
    if (const char* overridden = std::getenv("KRO_ASSETS"); overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = InstalledAssetsDirectory(program);
        if (std::filesystem::is_directory(installed / "master", error)) return installed;
    }
    return KRO_ASSETS_DIR;
}

}  // namespace kro::content
