// DataDirectory - the folder where the game keeps what it writes for the
// player: the preferences store, the analytics outbox.
//
// Default: $XDG_DATA_HOME/kro when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/kro. Command-line tools and tests override it with
// SetDataDirectory. The folder is created on first use. Main thread only.
#pragma once

#include <filesystem>

namespace platform {

// The data directory, created if it does not exist yet. Throws StorageError
// when no folder can be named (no HOME, no XDG_DATA_HOME) or it cannot be created.
[[nodiscard]] std::filesystem::path DataDirectory();

// Replaces the default folder for the rest of the process; an empty path
// returns to the default. Closes the shared preferences store so the next use
// opens the store of the new folder.
void SetDataDirectory(const std::filesystem::path& path);

}  // namespace platform
