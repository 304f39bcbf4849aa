/*
 * Answers every read from a map in memory and leaves the disk alone between opening and saving.
 * Each change updates the map and notes the key; saving passes the noted keys and the map to the
 * database file, which works out what to store and what to delete. All of it shares one store for
 * the process, created on first use.
 */
#include "engine/system/preferences.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/system/preferences_file.h"

namespace Engine {
namespace {

struct Store {
    std::unique_ptr<PreferencesFile> File;
    PreferenceValues Values;
    // A key noted here but absent from Values stands for a deletion.
    std::set<std::string, std::less<>> ChangedKeys;
    bool LastSaveFailed = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    const PreferenceValues& values = TheStore().Values;
    const auto entry = values.find(key);
    // Also null when the entry holds another type: after SetInt, GetFloat on that key gives its
    // fallback.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, PreferenceValue value) {
    TheStore().Values.insert_or_assign(std::string(key), std::move(value));
    TheStore().ChangedKeys.emplace(key);
}

} // namespace

void Preferences::Open(const std::filesystem::path& folder) {
    // Frees the folder lock first, or reopening the same folder would be refused. Values set
    // before Open are dropped here too.
    Close();
    auto file = std::make_unique<PreferencesFile>(folder);
    TheStore().Values = file->ReadAll();
    TheStore().File = std::move(file);
}

void Preferences::Close() {
    Save();
    TheStore() = {};
}

void Preferences::Save() {
    Store& store = TheStore();
    if (!store.File || store.ChangedKeys.empty()) {
        return;
    }
    try {
        store.File->Write(store.ChangedKeys, store.Values);
        // Cleared only after Write returns, because a retry needs the same keys.
        store.ChangedKeys.clear();
        store.LastSaveFailed = false;
    } catch (const std::exception& error) {
        store.LastSaveFailed = true;
        Log::Error(fmt::format("The preferences were not saved. {}", error.what()));
    }
}

bool Preferences::LastSaveFailed() {
    return TheStore().LastSaveFailed;
}

bool Preferences::HasKey(std::string_view key) {
    return TheStore().Values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    TheStore().Values.erase(std::string(key));
    TheStore().ChangedKeys.emplace(key);
}

void Preferences::DeleteAll() {
    Store& store = TheStore();
    // Keys must be noted before the map is emptied, or their rows would stay in the file.
    for (const auto& [key, value] : store.Values) {
        store.ChangedKeys.insert(key);
    }
    store.Values.clear();
}

} // namespace Engine
