// PreferencesStore - the key-value store where the game keeps its save
// document and settings: text values under text keys.
//
// On disk: one SQLite database (file "prefs.sqlite3" in the data directory)
// with the table prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL), in
// write-ahead-log mode with full synchronisation. Every write is one
// transaction, so a process killed at any moment leaves either the old or the
// new value of a key, never a torn one. Keys and values travel only as bound
// parameters. Errors throw StorageError. Main thread only; the tool commands
// may open the same file from another process at the same time (SQLite locks
// it; a writer waits at most kBusyTimeoutMs for the other and then fails, so
// a locked store never holds a frame for long). A store opened ReadOnly, or a
// file the process may not write, can be read; only its writes fail.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

class PreferencesStore {
public:
    static constexpr std::string_view FileName = "prefs.sqlite3";
    static constexpr int kBusyTimeoutMs = 100;

    enum class Access { ReadWrite, ReadOnly };

    // ReadWrite opens the store in file, creating file and table when missing;
    // ReadOnly opens an existing file without changing it (StorageError when there is none).
    explicit PreferencesStore(std::filesystem::path path, Access access = Access::ReadWrite);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;  // nullopt: no such key
    void SetString(std::string_view key, std::string_view value);                    // insert or replace
    bool DeleteKey(std::string_view key);                                            // false: there was none

    [[nodiscard]] const std::filesystem::path& File() const noexcept { return file; }

    // The store of the data directory, opened on first use and kept for the process.
    [[nodiscard]] static PreferencesStore& Shared();
    // Closes the shared store; the next Shared() opens it again (after a change of data directory).
    static void CloseShared();

private:
    void Execute(const char* sql) const;
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path file;
    sqlite3* db = nullptr;
};

}  // namespace platform
