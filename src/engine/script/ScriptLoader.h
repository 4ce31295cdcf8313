#pragma once

#include <optional>
#include <string>

namespace engine {

/// Where a machine's scripts come from.
class ScriptLoader {
public:
    virtual ~ScriptLoader() = default;

    /// The bytes of a script, or none. The name always ends in ".lua": `require "UI.Bag"` asks for "UI/Bag.lua".
    virtual std::optional<std::string> ReadFile(const std::string& fileName) = 0;

    /// What an error says of a script that `ReadFile` could not supply.
    virtual std::string FindFileError(const std::string& fileName) const { return "no script '" + fileName + "'"; }
};

}  // namespace engine
