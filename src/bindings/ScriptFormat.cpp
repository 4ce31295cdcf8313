/*
 * Turns a script's text and arguments into one string by filling numbered placeholders.
 * FormatForScript settles the argument list through ArgumentArray, then scans the text once from
 * left to right and writes each value through TextOf.
 */
#include "bindings/ScriptFormat.h"

#include <optional>
#include <vector>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace orvane {
namespace {

using engine::ScriptValue;

// Booleans are tested first so that engine::Format decides their spelling, and nil has its own
// result and never reaches ToString.
std::string TextOf(const ScriptValue& value) {
    if (const std::optional<bool> flag = value.Boolean()) return engine::Format("{0}", *flag);
    return value.IsNil() ? "" : value.ToString();
}

bool IsOneTable(const engine::ScriptArguments& arguments) {
    return arguments.values.size() == 1 && arguments.values.front().Type() == ScriptValue::Kind::Table;
}

}  // namespace

// Calls with ({a, b}) and (a, b) give the same array. A lone table is taken as the array itself,
// so a script that means one table as a single value has to wrap it in another table.
ScriptValue ArgumentArray(const engine::ScriptArguments& arguments) {
    return IsOneTable(arguments) ? arguments.values.front() : ScriptValue::Of(arguments.values);
}

std::string FormatForScript(std::string_view text, const engine::ScriptArguments& arguments) {
    // If the array cannot be read as a list, the raw arguments are used instead.
    const std::vector<ScriptValue> values =
        ArgumentArray(arguments).As<std::vector<ScriptValue>>().value_or(arguments.values);
    std::string filled;
    while (!text.empty()) {
        // For "{12}" close is 3, the index of the closing brace. For "{}" it is 1, which the close
        // > 1 test rejects. If digits run to the end of the text it is npos, which fails the size
        // test before text[close] is read.
        const std::size_t close = text.starts_with('{') ? text.find_first_not_of("0123456789", 1) : 0;
        const bool closed = close < text.size() && close > 1 && text[close] == '}';
        const int index = closed ? engine::ParseInt(text.substr(1, close - 1)).value_or(-1) : -1;
        const bool known = index >= 0 && index < std::ssize(values);
        filled += known ? TextOf(values[index]) : std::string(1, text.front());
        // A filled "{0}" skips three characters, anything else one. With two values "{7}" is out
        // of range, so its brace is copied and "7}" follows as plain text. Inserted values are not
        // scanned again, so a value containing "{1}" stays as it is.
        text.remove_prefix(known ? close + 1 : 1);
    }
    return filled;
}

}  // namespace orvane
