/*
 * Does the untemplated work behind the `Conversion` types: matching, reading and pushing numbers,
 * texts and tables, and wording what did not fit. The `Match` functions only grade a value, so
 * overloads can be compared, while the reading ones throw `Mismatch`. Integers pass through
 * `ToInteger` for both, so a value that matches can also be read.
 */
#include "engine/script/binding/Conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/values/Format.h"
#include "engine/script/binding/Box.h"

namespace engine::detail {
namespace {

/// Up to here a Lua number holds every integer.
constexpr std::int64_t kLargestExactInteger = std::int64_t{1} << 53;

/// A table with holes can claim a length of billions while it holds thirty items.
constexpr std::size_t kMaxSequenceLength = std::size_t{1} << 24U;

template <class Integer>
std::optional<Integer> ParseWhole(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12a" and "1.5" stop early and are refused, and so is an
    // empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ToInteger(lua_State* lua, int index, std::int64_t least, std::uint64_t most) {
    const int type = lua_type(lua, index);
    if (type == LUA_TSTRING) {
        // Not by way of a Lua number, which would round a long one.
        const std::string_view text = ReadText(lua, index);
        // The unsigned parse covers everything up to 2^64 - 1 but takes no minus sign, so negative
        // texts fall to the signed parse. "-5" comes back as the bits of -5, to be cast by the
        // caller.
        if (const auto value = ParseWhole<std::uint64_t>(text)) return *value <= most ? value : std::nullopt;
        if (const auto value = ParseWhole<std::int64_t>(text); value && *value >= least) return *value;
        return std::nullopt;
    }
    if (type != LUA_TNUMBER) return std::nullopt;
    const double number = std::trunc(lua_tonumber(lua, index));
    // Written as a negation so that NaN, for which every comparison is false, is refused. The
    // strict upper bound matters for 64 bits: 2^64 - 1 rounds to 2^64 as a double, and `<=` would
    // let 2^64 through to a cast that is undefined.
    if (!(number >= static_cast<double>(least) && number < static_cast<double>(most) + 1)) return std::nullopt;
    // A negative double must go by way of the signed type, as casting it straight to an unsigned
    // one is undefined.
    return number < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(number))
                      : static_cast<std::uint64_t>(number);
}

}  // namespace

void ThrowMismatch() {
    throw Mismatch();
}

Fit MatchInteger(lua_State* lua, int index, std::int64_t least, std::uint64_t most) {
    if (!ToInteger(lua, index, least, most)) return Fit::None;
    const double number = lua_tonumber(lua, index);
    return lua_type(lua, index) == LUA_TNUMBER && number == std::trunc(number) ? Fit::Exact : Fit::Coerced;
}

std::uint64_t ReadInteger(lua_State* lua, int index, std::int64_t least, std::uint64_t most) {
    const std::optional<std::uint64_t> value = ToInteger(lua, index, least, most);
    if (!value) ThrowMismatch();
    return *value;
}

void PushInteger(lua_State* lua, std::int64_t value) {
    if (value >= 0) return PushInteger(lua, static_cast<std::uint64_t>(value));
    // Beyond 2^53 neighbouring integers share a double, so -9007199254740993 goes out as text.
    if (value >= -kLargestExactInteger) return lua_pushnumber(lua, static_cast<double>(value));
    lua_pushstring(lua, std::to_string(value).c_str());
}

void PushInteger(lua_State* lua, std::uint64_t value) {
    if (value <= std::uint64_t{kLargestExactInteger}) return lua_pushnumber(lua, static_cast<double>(value));
    lua_pushstring(lua, std::to_string(value).c_str());
}

Fit MatchNumber(lua_State* lua, int index) {
    // Not `Exact`, so that 3 prefers an integer overload (3 against 2), while 3.7, merely
    // `Coerced` as an integer, prefers this one (2 against 1).
    if (lua_type(lua, index) == LUA_TNUMBER) return Fit::Good;
    return lua_isnumber(lua, index) ? Fit::Coerced : Fit::None;
}

Fit MatchText(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TSTRING) return Fit::Exact;
    return lua_type(lua, index) == LUA_TNUMBER ? Fit::Coerced : Fit::None;
}

// A number is turned into a string in place on the stack. The view points into Lua's memory and
// holds only while Lua keeps that string.
std::string_view ReadText(lua_State* lua, int index) {
    std::size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    if (!text) ThrowMismatch();
    return {text, size};
}

Fit MatchSequence(lua_State* lua, int index, Matcher item) {
    // The same test as in `OpenTable`, which would throw where a match has to answer `None`.
    if (!lua_istable(lua, index) || lua_objlen(lua, index) > kMaxSequenceLength) return Fit::None;
    Fit worst = Fit::Exact;
    const int count = OpenTable(lua, index);
    for (int position = 1; position <= count && worst != Fit::None; ++position) {
        lua_rawgeti(lua, index, position);
        worst = std::min(worst, item(lua, lua_gettop(lua)));
        lua_pop(lua, 1);
    }
    return worst;
}

Fit MatchMap(lua_State* lua, int index, Matcher key, Matcher value) {
    if (!lua_istable(lua, index) || lua_objlen(lua, index) > kMaxSequenceLength) return Fit::None;
    Fit worst = Fit::Exact;
    OpenTable(lua, index);
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        const int top = lua_gettop(lua);
        // The key matcher sees the walk's own key, not a copy, so it must not convert it in place
        // as `ReadText` does with a number: `lua_next` would lose its place.
        worst = std::min({worst, key(lua, top - 1), value(lua, top)});
    }
    return worst;
}

int OpenTable(lua_State* lua, int index) {
    if (!lua_istable(lua, index) || lua_objlen(lua, index) > kMaxSequenceLength) ThrowMismatch();
    // Done for each table, so nested ones get fresh room at every level.
    MakeRoom(lua, LUA_MINSTACK);
    return static_cast<int>(lua_objlen(lua, index));
}

void PushTable(lua_State* lua, std::size_t items, std::size_t entries) {
    MakeRoom(lua, LUA_MINSTACK);
    lua_createtable(lua, static_cast<int>(std::min(items, kMaxSequenceLength)),
                    static_cast<int>(std::min(entries, kMaxSequenceLength)));
}

void MakeRoom(lua_State* lua, std::size_t values) {
    if (!lua_checkstack(lua, static_cast<int>(std::min(values, kMaxSequenceLength)))) {
        throw ScriptError("too many values for the script stack");
    }
}

std::string DescribeValue(lua_State* lua, int index) {
    if (lua_isnoneornil(lua, index)) return "nil";
    if (lua_type(lua, index) == LUA_TNUMBER) return Format("the number {0:.14g}", lua_tonumber(lua, index));
    if (const auto box = DescribeBox(lua, index)) return *box;
    return luaL_typename(lua, index);
}

std::string DescribeMismatch(lua_State* lua, int index, const std::string& expected) {
    // Here the type alone would mislead: "expected integer[], got table" hides that the items are
    // wrong. The test relies on how the `Conversion` types spell their names.
    const bool wantsTable = expected.ends_with("[]") || expected.ends_with("[]?") || expected.starts_with("table<");
    const std::string got =
        wantsTable && lua_istable(lua, index) ? "a table with other items" : DescribeValue(lua, index);
    return Format("expected {0}, got {1}", expected, got);
}

}  // namespace engine::detail
