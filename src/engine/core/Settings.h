#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What belongs to a build rather than to the code: addresses, keys, the simulated phone's answers. Whoever reads a
/// setting gives its default. A value of the wrong kind throws, naming the setting but not the value. Any thread.
class Settings {
public:
    /// Adds the members of a JSON object of texts, numbers and booleans. Throws when the file is anything else.
    static void Load(const std::filesystem::path& file);
    static void Set(std::string name, std::string value);

    static bool Has(std::string_view name);
    static std::string Text(std::string_view name, std::string_view fallback = {});
    static int Integer(std::string_view name, int fallback);
    static float Number(std::string_view name, float fallback);
    static bool Flag(std::string_view name, bool fallback);
};

}  // namespace engine
