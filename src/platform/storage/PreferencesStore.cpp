/*
 * Keeps text pairs in a SQLite table through one connection that the constructor opens and
 * configures and the destructor closes. Reads and deletes run as single prepared statements, while
 * SetString wraps its statement in an explicit transaction. Failures become StorageError carrying
 * SQLite's message, which has to be read before a later call on the connection replaces it.
 * Shared() opens a process-wide instance on demand, in the folder DataDirectory() names.
 */
#include "platform/storage/PreferencesStore.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

#include "platform/storage/DataDirectory.h"
#include "platform/storage/StorageError.h"

namespace platform {

namespace {

// A prepared statement that finalises itself.
class Statement {
public:
    // A failed prepare leaves the pointer null, so callers test Valid() before they bind or step;
    // finalising null does nothing.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    [[nodiscard]] bool Valid() const noexcept { return statement != nullptr; }
    [[nodiscard]] bool Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before the statement
        // steps.
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    [[nodiscard]] int Step() { return sqlite3_step(statement); }
    [[nodiscard]] std::string ColumnText(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // Asked after the text, so the count is of the UTF-8 bytes just fetched; passing it on
        // keeps embedded zero bytes.
        const int bytes = sqlite3_column_bytes(statement, column);
        return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(bytes));
    }

private:
    sqlite3_stmt* statement = nullptr;
};

std::unique_ptr<PreferencesStore>& SharedStore() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path path, Access access) : file(std::move(path)) {
    const int flags =
        access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails; its message is copied before
        // the close frees it.
        const std::string reason = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw StorageError("cannot open the preferences store " + file.string() + ": " + reason);
    }
    try {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // A file we may only read still holds a readable save; setting it up would be a write.
        if (sqlite3_db_readonly(db, "main") == 1) return;
        // The log mode keeps a committed write whole across a crash; FULL also survives a power cut.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
        Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        sqlite3_close(db);
        throw;
    }
}

PreferencesStore::~PreferencesStore() {
    sqlite3_close(db);
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return GetString(key).has_value();
}

std::optional<std::string> PreferencesStore::GetString(std::string_view key) const {
    Statement select(db, "SELECT value FROM prefs WHERE key = ?1");
    if (!select.Valid() || !select.Bind(1, key)) Fail("read");
    const int result = select.Step();
    if (result == SQLITE_ROW) return select.ColumnText(0);
    if (result != SQLITE_DONE) Fail("read");
    return std::nullopt;
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    // Takes the write lock up front, so waiting for another writer happens here, before anything
    // is changed.
    Execute("BEGIN IMMEDIATE");
    Statement upsert(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!upsert.Valid() || !upsert.Bind(1, key) || !upsert.Bind(2, value) || upsert.Step() != SQLITE_DONE) {
        const std::string reason = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StorageError("cannot write the preferences store " + file.string() + ": " + reason);
    }
    Execute("COMMIT");
}

bool PreferencesStore::DeleteKey(std::string_view key) {
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    if (!remove.Valid() || !remove.Bind(1, key) || remove.Step() != SQLITE_DONE) Fail("write");
    return sqlite3_changes(db) > 0;
}

void PreferencesStore::Execute(const char* sql) const {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        // Autocommit is off while a transaction is open, as after a COMMIT that found the store
        // busy; left open, it would make the next BEGIN fail.
        if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StorageError("preferences store " + file.string() + ": " + reason);
    }
}

void PreferencesStore::Fail(std::string_view what) const {
    throw StorageError("cannot " + std::string(what) + " the preferences store " + file.string() + ": " +
                       sqlite3_errmsg(db));
}

PreferencesStore& PreferencesStore::Shared() {
    auto& store = SharedStore();
    // If opening throws, the pointer stays empty and the next call tries again.
    if (!store) store = std::make_unique<PreferencesStore>(DataDirectory() / FileName);
    return *store;
}

void PreferencesStore::CloseShared() {
    // References taken from Shared() earlier dangle after this.
    SharedStore().reset();
}

}  // namespace platform
