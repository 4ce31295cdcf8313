#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The player's small values, kept in "prefs.json" in the persistent folder. A key holds one int, float or text, and
/// asking for another kind gives the fallback. Any thread.
///
/// The file is read at first use. A damaged one is reported and set aside as "prefs.json.damaged".
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Replaces the file in one step, when anything has changed; it also happens on pause and at quit. A failure is
    /// logged and answers false, and the old file stays.
    static bool Save();
};

}  // namespace engine
