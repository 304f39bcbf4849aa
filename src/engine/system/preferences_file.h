#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite database behind Preferences. It keeps other processes out of its folder for as long as it lives.
class PreferencesFile {
public:
    explicit PreferencesFile(const std::filesystem::path& folder);

    PreferenceValues ReadAll();
    /// Stores the given keys, deleting those that have no value: all of them, or none and an exception.
    void Write(const std::set<std::string, std::less<>>& keys, const PreferenceValues& values);

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int _descriptor = -1;
    };

    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void RefuseIfDamaged();
    void WriteKey(const std::string& key, const PreferenceValues& values);
    Statement Prepare(const char* sql);
    /// True when the statement has produced a row.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int status) const;

    FolderLock _lock;
    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Closer> _database;
};

} // namespace Engine
