/*
 * Holds a Lua value on the native side: booleans, numbers and text as copies, native objects with
 * a function that pushes them, and other Lua values through an Anchor. Read and Push convert from
 * and to the stack. Work that needs Lua enters the anchor's own machine, or the newest one for
 * values that have none. Identity, equality and hash are found without entering Lua, and so still
 * work for a value whose machine has been disposed.
 */
#include "engine/script/ScriptValue.h"

#include "engine/script/MachineState.h"

namespace engine {

ScriptValue::Kind ScriptValue::Type() const {
    if (const auto* anchored = std::get_if<Anchored>(&value_)) {
        // A value counts as nil once its machine is gone, though it keeps its anchor and its
        // identity.
        if (!(*anchored)->Machine()) return Kind::Nil;
        const int type = (*anchored)->LuaType();
        return type == LUA_TTABLE ? Kind::Table : type == LUA_TFUNCTION ? Kind::Function : Kind::Other;
    }
    if (Boolean()) return Kind::Boolean;
    if (Number()) return Kind::Number;
    if (Text()) return Kind::Text;
    return std::holds_alternative<Native>(value_) ? Kind::Other : Kind::Nil;
}

std::optional<bool> ScriptValue::Boolean() const {
    const auto* value = std::get_if<bool>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<double> ScriptValue::Number() const {
    const auto* value = std::get_if<double>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

// The view points into this value, and must not outlive it or a change to it.
std::optional<std::string_view> ScriptValue::Text() const {
    const auto* value = std::get_if<std::string>(&value_);
    return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

// Reads the field raw, so no __index runs and no error can come from a script. A key that belongs
// to another machine is pushed as nil, and finds nothing.
ScriptValue ScriptValue::At(const ScriptValue& key) const {
    if (Type() != Kind::Table) return {};
    const detail::Visit visit(Machine());
    Conversion<ScriptValue>::Push(visit.Lua(), *this);
    Conversion<ScriptValue>::Push(visit.Lua(), key);
    lua_rawget(visit.Lua(), -2);
    return Conversion<ScriptValue>::Read(visit.Lua(), lua_gettop(visit.Lua()));
}

std::string ScriptValue::ToString() const {
    if (const auto text = Text()) return std::string(*text);
    // The same 14 digits as Lua's own tostring: 3.0 gives "3", and 0.1 + 0.2 gives "0.3".
    if (const auto number = Number()) return fmt::format("{0:.14g}", *number);
    if (const auto boolean = Boolean()) return *boolean ? "true" : "false";
    const detail::Visit visit(Machine());
    if (!visit) return "nil";
    lua_pushcfunction(visit.Lua(), [](lua_State* lua) {
        // Without a __tostring nothing is pushed, and the argument itself is returned; PlainText
        // then gives its type and address. A metamethod that fails is logged by the visit, and the
        // answer is empty.
        luaL_callmeta(lua, 1, "__tostring");
        return 1;
    });
    Conversion<ScriptValue>::Push(visit.Lua(), *this);
    return visit.Call(1) ? detail::PlainText(visit.Lua(), -1) : "";
}

bool operator==(const ScriptValue& a, const ScriptValue& b) {
    // Values of different kinds differ in at least one of these, as an absent part is unequal to a
    // present one. Two empty values lack all four, and are equal.
    return a.Id() == b.Id() && a.Number() == b.Number() && a.Text() == b.Text() && a.Boolean() == b.Boolean();
}

std::size_t ScriptValue::Hash() const {
    if (const auto id = Id()) return std::hash<const void*>()(id->address) ^ id->scope;
    if (const auto text = Text()) return std::hash<std::string_view>()(*text);
    // Booleans and nil hash like the number 0. That only makes them share a bucket, since equality
    // still tells them apart.
    return std::hash<double>()(Number().value_or(0));
}

std::optional<detail::Identity> ScriptValue::Id() const {
    if (const auto* anchored = std::get_if<Anchored>(&value_)) return (*anchored)->Id();
    if (const auto* native = std::get_if<Native>(&value_)) return native->identity;
    return std::nullopt;
}

detail::MachineState* ScriptValue::Machine() const {
    const auto* anchored = std::get_if<Anchored>(&value_);
    return anchored ? (*anchored)->Machine() : detail::MachineState::Newest();
}

ScriptValue Conversion<ScriptValue>::Read(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return detail::ReadText(lua, index);
        // Tables, functions, userdata and coroutines stay in Lua, and the anchor keeps them from
        // being collected.
        default: {
            ScriptValue value;
            value.value_ = std::make_shared<const detail::Anchor>(lua, index);
            return value;
        }
    }
}

void Conversion<ScriptValue>::Push(lua_State* lua, const ScriptValue& value) {
    if (const auto* anchored = std::get_if<ScriptValue::Anchored>(&value.value_)) return (*anchored)->Push(lua);
    if (const auto* native = std::get_if<ScriptValue::Native>(&value.value_))
        return native->push(lua, native->value.get());
    if (const auto number = value.Number()) return lua_pushnumber(lua, *number);
    if (const auto text = value.Text()) return Conversion<std::string_view>::Push(lua, *text);
    // Only a boolean or the empty value is left here.
    Conversion<std::optional<bool>>::Push(lua, value.Boolean());
}

ScriptArguments Conversion<ScriptArguments>::Read(lua_State* lua, int index) {
    ScriptArguments arguments;
    // Takes everything from index to the top of the stack. A nil between two arguments becomes an
    // empty value, so the later ones keep their positions.
    for (; index <= lua_gettop(lua); ++index) arguments.values.push_back(Conversion<ScriptValue>::Read(lua, index));
    return arguments;
}

void Conversion<ScriptArguments>::Push(lua_State* lua, const ScriptArguments& arguments) {
    // Lua does not grow its stack on a push, so the room is made beforehand, with LUA_MINSTACK
    // slots to spare for what the pushes themselves need.
    detail::MakeRoom(lua, arguments.values.size() + LUA_MINSTACK);
    for (const ScriptValue& value : arguments.values) Conversion<ScriptValue>::Push(lua, value);
}

}  // namespace engine
