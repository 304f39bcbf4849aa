#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The device's key-value store. Changes stay in memory until Save writes them all in one transaction.
/// Before Open there is no file behind it, which suits tests.
///
/// A getter answers its fallback when the key is absent or holds a value of another kind.
class Preferences {
public:
    /// Takes the folder, creating it if need be, and reads the store in it. Throws, leaving the file as it is, when
    /// the folder is unwritable or used by another process, or the file is damaged.
    static void Open(const std::filesystem::path& folder);
    /// Saves, lets go of the folder and forgets every value.
    static void Close();
    /// A failure is logged; the file then keeps the last whole save, and the next call tries again.
    static void Save();
    static bool LastSaveFailed();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace Engine
