/*
 * Stores preferences as rows of one SQLite table, in a folder locked against other processes.
 * Opening runs in a fixed order: lock the folder, open the database, check that it is writable and
 * whole, and only then change its journal mode and create the table. Reading turns each row into a
 * typed value, and writing puts a set of keys through a single transaction. SQLite's status codes
 * pass through one check that turns errors into exceptions, and handles are owned by smart
 * pointers, so a throw releases them.
 */
#include "engine/system/preferences_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/exception.h"

namespace Engine {
namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // Built from a pointer and a length, so zero bytes inside the text survive. An empty value may
    // give a null pointer with length 0, which yields an empty string.
    return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
    // The value column is declared without a type, so SQLite keeps the kind that was bound: a
    // float 2.0 comes back as SQLITE_FLOAT, not as an integer.
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    default:
        return ColumnText(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite does not copy the bytes, so the string must stay alive and
    // unchanged until the statement has run.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

PreferencesFile::FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Write access is tested separately, since the read-only open below would succeed on a folder
    // that cannot be written.
    if (!error && access(folder.c_str(), W_OK) == 0) {
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (_descriptor < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw Exception("The data folder {} cannot be written: {}", folder.string(), reason);
    }
    // LOCK_NB fails at once instead of waiting for the other holder. The system drops the lock
    // when the process ends, even after a crash.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for an object whose constructor throws.
        close(_descriptor);
        throw Exception("The data folder {} is in use by another process", folder.string());
    }
}

PreferencesFile::FolderLock::~FolderLock() {
    close(_descriptor);
}

void PreferencesFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferencesFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferencesFile::PreferencesFile(const std::filesystem::path& folder)
    : _lock(folder), _path(folder / "preferences.db") {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(_path.c_str(), &database);
    // Owned before the status is checked, since SQLite can hand back a handle that needs closing
    // even when opening fails.
    _database.reset(database);
    Check(status);
    // SQLite opens a write-protected file as read-only and still reports success.
    if (sqlite3_db_readonly(database, "main") != 0) {
        throw Exception("{} cannot be written", _path.string());
    }
    RefuseIfDamaged();
    // With a write-ahead log, NORMAL spares each save a wait for the disk, and a power cut still leaves a whole save.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

void PreferencesFile::RefuseIfDamaged() {
    // Closing would otherwise fold a left-over log into the damaged file.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    // Damage can show as an error, which Prepare or Step throws, or as a row with other text than
    // "ok". Either way the setting above stays on while the database is closed.
    if (!Step(check) || ColumnText(check.get(), 0) != "ok") {
        Check(SQLITE_CORRUPT);
    }
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PreferenceValues PreferencesFile::ReadAll() {
    PreferenceValues values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Step(rows)) {
        values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    }
    return values;
}

void PreferencesFile::Write(const std::set<std::string, std::less<>>& keys, const PreferenceValues& values) {
    // IMMEDIATE takes the write lock now, so a busy database fails before any key is written.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            WriteKey(key, values);
        }
        Execute("COMMIT");
    } catch (...) {
        // Unchecked, since after some errors SQLite has rolled back already.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferencesFile::WriteKey(const std::string& key, const PreferenceValues& values) {
    const auto entry = values.find(key);
    const bool deleted = entry == values.end();
    const Statement statement =
        Prepare(deleted ? "DELETE FROM preferences WHERE key = ?1"
                        : "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT DO UPDATE SET value = ?2");
    Check(Bind(statement.get(), 1, key));
    // The DELETE has only ?1, and binding a second parameter would be an error.
    if (!deleted) {
        Check(std::visit([&](const auto& value) { return Bind(statement.get(), 2, value); }, entry->second));
    }
    Step(statement);
}

PreferencesFile::Statement PreferencesFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool PreferencesFile::Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
}

void PreferencesFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferencesFile::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        throw Exception("{}: {}", _path.string(), sqlite3_errstr(status));
    }
}

} // namespace Engine
