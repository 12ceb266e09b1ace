/*
 * Runs the SQLite-backed key-value store, and the data directory it can live in, against real
 * files in a temporary directory. Most tests open a store on the fixture's path, close it by
 * leaving a scope, and then reopen it or inspect the same file through a raw sqlite3 connection,
 * which shows the schema, the journal mode and locking that the store's interface does not. The
 * last two tests change process-wide state, namely environment variables and the chosen data
 * directory, and put it back before they end.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/storage/StorageError.h"
#include "support/TempDir.h"

namespace {

using platform::PreferencesStore;
using platform::StorageError;

class PreferencesStoreFile : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path File() const { return dir.Path() / "prefs.sqlite3"; }
    // gtest builds a new fixture object for each test, so tests do not share this directory.
    kro::testing::TempDir dir;
};

TEST_F(PreferencesStoreFile, StoresReplacesAndDeletesValues) {
    PreferencesStore store(File());
    EXPECT_FALSE(store.HasKey("GameSave"));
    EXPECT_EQ(store.GetString("GameSave"), std::nullopt);
    store.SetString("GameSave", "{}");
    store.SetString("GameSave", "{\"gem\":1}");
    EXPECT_EQ(store.GetString("GameSave"), "{\"gem\":1}");
    // An empty value still counts as stored: it comes back as "" and HasKey is true, while a
    // missing key gives nullopt.
    store.SetString("Empty", "");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty"), "");
    EXPECT_TRUE(store.DeleteKey("GameSave"));
    // The result tells whether there was something to delete, so the second call for the same key
    // gives false.
    EXPECT_FALSE(store.DeleteKey("GameSave"));
    EXPECT_FALSE(store.HasKey("GameSave"));
}

TEST_F(PreferencesStoreFile, KeysAndValuesAreStoredVerbatimWhateverTheyContain) {
    const std::string hostileKey = "k'); DROP TABLE prefs; --";
    // Mixes quotes, a multi-byte UTF-8 character, control characters and a NUL. The NUL is
    // appended as a separate one-character string because a std::string built from a literal stops
    // at the first NUL. The "end" after it shows whether the value was cut short there.
    const std::string hostileValue =
        std::string("v' OR '1'='1\"; \xE2\x9C\x93 \n\t") + std::string(1, '\0') + "end";
    PreferencesStore store(File());
    store.SetString("keep", "1");
    store.SetString(hostileKey, hostileValue);
    EXPECT_EQ(store.GetString(hostileKey), hostileValue);
    EXPECT_EQ(store.GetString("keep"), "1");
    // "k" is the part of the key before its quote. It would exist if the key had been pasted into
    // the SQL text and ended early.
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(store.DeleteKey(hostileKey));
    EXPECT_EQ(store.GetString("keep"), "1");
}

TEST_F(PreferencesStoreFile, ValuesSurviveReopening) {
    {
        // The scope closes this store first, so the value read below has to come from the file. At
        // 300,000 characters it is larger than the biggest SQLite page, 65,536 bytes, and must
        // span several.
        PreferencesStore store(File());
        store.SetString("GameSave", std::string(300'000, 'z'));
    }
    PreferencesStore reopened(File());
    EXPECT_EQ(reopened.GetString("GameSave"), std::string(300'000, 'z'));
}

// Gives the first column of the first row, or an empty string when the query returns no row. That
// column must not be NULL, since its text pointer goes straight into a std::string.
std::string QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
    std::string result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // Copied before the finalize below, because the text belongs to the statement and is freed
        // with it.
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return result;
}

TEST_F(PreferencesStoreFile, FileIsOneSqliteTableInWriteAheadLogMode) {
    {
        PreferencesStore store(File());
        store.SetString("a", "b");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(File().string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // sqlite_master keeps the column list as it was written, so even a change of spacing in the
    // store's CREATE statement fails this comparison.
    EXPECT_EQ(QueryText(db, "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // Write-ahead logging is recorded in the file itself, so a connection that never asked for it
    // reports it too.
    EXPECT_EQ(QueryText(db, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryText(db, "SELECT value FROM prefs WHERE key = 'a'"), "b");
    sqlite3_close(db);
}

TEST_F(PreferencesStoreFile, FileThatIsNotAStoreIsAnError) {
    {
        // The stream is closed at the end of the scope, so all 2048 bytes are on file before the
        // store opens it. They lack the header that every SQLite database starts with.
        std::ofstream garbage(File(), std::ios::binary);
        garbage << std::string(2048, '\x7f');
    }
    EXPECT_THROW(PreferencesStore store(File()), StorageError);
    // SQLite can create a missing file but not a missing directory.
    EXPECT_THROW(PreferencesStore store(dir.Path() / "missing" / "prefs.sqlite3"), StorageError);
}

// Another process's connection that holds the write lock until it is destroyed.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db);
        // IMMEDIATE takes the write lock at once. A plain BEGIN would take no lock until its first
        // statement, and the store's write would go through.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~WriteLock() {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // A copy would roll back and close the same connection a second time.
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    sqlite3* db = nullptr;
};

TEST_F(PreferencesStoreFile, ALockedStoreFailsTheWriteButStillReads) {
    PreferencesStore store(File());
    store.SetString("k", "old");
    {
        const WriteLock lock(File());
        EXPECT_THROW(store.SetString("k", "new"), StorageError);
        // In write-ahead mode a writer does not block readers, so the value from before the failed
        // write is still readable.
        EXPECT_EQ(store.GetString("k"), "old");
    }
    store.SetString("k", "new");
    EXPECT_EQ(store.GetString("k"), "new");
}

TEST_F(PreferencesStoreFile, ReadOnlyAccessReadsAndRefusesWritesAndMissingFiles) {
    // This temporary store creates the file and closes it at the end of the statement. The reader
    // needs that, because read-only access does not create files.
    PreferencesStore(File()).SetString("k", "v");
    PreferencesStore reader(File(), PreferencesStore::Access::ReadOnly);
    EXPECT_EQ(reader.GetString("k"), "v");
    EXPECT_THROW(reader.SetString("k", "w"), StorageError);
    EXPECT_EQ(reader.GetString("k"), "v");
    EXPECT_THROW(PreferencesStore(dir.Path() / "absent.sqlite3", PreferencesStore::Access::ReadOnly),
                 StorageError);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "absent.sqlite3"));
}

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // A null value removes the variable for the lifetime of the object.
    ScopedEnv(const char* name, const char* value) : name(name) {
        // Copied, since the pointer from getenv may not survive the setenv below. If the variable
        // was not set, previous stays empty and the destructor unsets it instead of leaving it as
        // "".
        if (const char* old = std::getenv(name)) previous = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name;
    std::optional<std::string> previous;
};

TEST_F(PreferencesStoreFile, DataDirectoryFollowsTheBaseDirectoryRules) {
    const ScopedEnv home("HOME", (dir.Path() / "home").c_str());
    {
        const ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").c_str());
        EXPECT_EQ(platform::DataDirectory(), dir.Path() / "xdg" / "kro");
        EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "xdg" / "kro"));
    }
    {
        // A relative XDG_DATA_HOME is ignored, and the result is the same as when it is not set.
        const ScopedEnv relative("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(platform::DataDirectory(), dir.Path() / "home" / ".local" / "share" / "kro");
    }
    const ScopedEnv unset("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(platform::DataDirectory(), dir.Path() / "home" / ".local" / "share" / "kro");
    {
        // Nested inside the scope where XDG_DATA_HOME is unset, so neither variable offers a base
        // directory. Destruction in reverse order brings the test's HOME back first and the
        // original one last.
        const ScopedEnv noHome("HOME", nullptr);
        EXPECT_THROW((void)platform::DataDirectory(), StorageError);
    }
}

TEST_F(PreferencesStoreFile, OverriddenDataDirectoryHoldsTheSharedStore) {
    platform::SetDataDirectory(dir.Path() / "custom");
    PreferencesStore::Shared().SetString("k", "v");
    EXPECT_EQ(PreferencesStore::Shared().File(), dir.Path() / "custom" / "prefs.sqlite3");
    // Shared() follows the directory in force at each call: "other" has no "k", and going back to
    // "custom" finds it again.
    platform::SetDataDirectory(dir.Path() / "other");
    EXPECT_FALSE(PreferencesStore::Shared().HasKey("k"));
    platform::SetDataDirectory(dir.Path() / "custom");
    EXPECT_EQ(PreferencesStore::Shared().GetString("k"), "v");
    // The setting outlives the test, so it is reset before the temporary directory goes away.
    platform::SetDataDirectory({});
}

}  // namespace
