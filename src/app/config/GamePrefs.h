#pragma once

#include <string>
#include <string_view>

#include "engine/core/Preferences.h"

namespace orvane {

/// The scripts' own preferences, kept apart from the framework's by a prefix on each key. Setting does not save.
/// Any thread.
class GamePrefs {
public:
    static constexpr char prefix[] = "_";

    static int GetInt(const std::string& key, int fallback = 0) { return Store::GetInt(prefix + key, fallback); }
    static float GetFloat(const std::string& key, float fallback = 0) {
        return Store::GetFloat(prefix + key, fallback);
    }
    static std::string GetString(const std::string& key, std::string_view fallback = {}) {
        return Store::GetString(prefix + key, fallback);
    }
    static void SetInt(const std::string& key, int value) { Store::SetInt(prefix + key, value); }
    static void SetFloat(const std::string& key, float value) { Store::SetFloat(prefix + key, value); }
    static void SetString(const std::string& key, std::string_view value) { Store::SetString(prefix + key, value); }

    static bool HasKey(const std::string& key) { return Store::Has(prefix + key); }
    static void DeleteKey(const std::string& key) { Store::Delete(prefix + key); }
    /// These two reach beyond the prefix, to every preference of the application.
    static void DeleteKeyEx(const std::string& key) { Store::Delete(key); }
    static void DeleteAll() { Store::DeleteAll(); }

    static void Save() { Store::Save(); }

private:
    using Store = engine::Preferences;
};

}  // namespace orvane
