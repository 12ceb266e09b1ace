/*
 * Picks the storage folder anew on each call instead of caching it. A path given to
 * SetDataDirectory wins, else the environment decides, and the chosen folder is created before its
 * path is returned. Changing the override also closes the shared preferences store, which would
 * otherwise keep the old folder's file open.
 */
#include "platform/storage/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "platform/storage/PreferencesStore.h"
#include "platform/storage/StorageError.h"

namespace platform {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path DefaultDirectory() {
    // An XDG base directory that is not absolute is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "kro";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "kro";
    throw StorageError("no data directory: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

}  // namespace

std::filesystem::path DataDirectory() {
    const std::filesystem::path path = Override().empty() ? DefaultDirectory() : Override();
    std::error_code error;
    // A folder that already exists leaves error clear, so repeated calls pass.
    std::filesystem::create_directories(path, error);
    if (error) {
        throw StorageError("cannot create the data directory " + path.string() + ": " + error.message());
    }
    return path;
}

void SetDataDirectory(const std::filesystem::path& path) {
    Override() = path;
    PreferencesStore::CloseShared();
}

}  // namespace platform
