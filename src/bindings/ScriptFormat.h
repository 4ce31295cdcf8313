#pragma once

#include <string>
#include <string_view>

#include "engine/script/ScriptValue.h"

namespace orvane {

/// A script's argument array, which it may give as one table or as the remaining arguments.
engine::ScriptValue ArgumentArray(const engine::ScriptArguments& arguments);

/// Fills the `{0}`, `{1}`... of a script's text from its argument array. Any other brace stays as it is.
std::string FormatForScript(std::string_view text, const engine::ScriptArguments& arguments);

}  // namespace orvane
