#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/script/binding/Conversion.h"

namespace engine {

namespace detail {

class Anchor;
class MachineState;

/// What makes two values the same table, function or native object.
struct Identity {
    const void* address = nullptr;
    std::uint64_t scope = 0;  ///< an object's id, or the machine that a table or function lives in

    friend bool operator==(Identity, Identity) = default;
};

/// A stay of native code in a machine. It keeps the machine from closing, and leaves the stack as it found it.
class Visit {
public:
    /// Tests false when there is no machine, or it has been disposed.
    explicit Visit(MachineState* machine);
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    ~Visit();

    explicit operator bool() const { return lua_ != nullptr; }
    lua_State* Lua() const { return lua_; }

    /// Calls the first value pushed with the others, in protected mode. An error is logged with its traceback.
    bool Call(int results) const;
    /// Logs that the value on top is not the result that was wanted.
    void RejectResult(const std::string& expected) const;

    /// How many visits are under way, in all machines.
    static int Depth();

private:
    MachineState* machine_;
    lua_State* lua_ = nullptr;
    int handler_ = 0;  ///< the index of the error handler, below all that the visit pushes
};

}  // namespace detail

/// Any Lua value, held by native code; nil by default. It may be made, copied, compared and dropped on any thread.
///
/// A table, function or object that came from a script is kept alive, and reads as nil once its machine is gone.
/// Values are equal as in Lua, and a native object equals itself whichever side it came from, so one can be a map's
/// key.
class ScriptValue {
public:
    enum class Kind { Nil, Boolean, Number, Text, Table, Function, Other };

    ScriptValue() = default;
    ScriptValue(std::nullptr_t) {}
    template <std::same_as<bool> T>
    ScriptValue(T value) : value_(value) {}
    template <class T>
    ScriptValue(T number) requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
        : value_(static_cast<double>(number)) {}
    ScriptValue(std::string text) : value_(std::move(text)) {}
    ScriptValue(std::string_view text) : value_(std::string(text)) {}
    ScriptValue(const char* text) : value_(std::string(text)) {}

    /// Anything else that can cross the boundary: `Of(this)`, `Of(buffer)`, `Of(position)`. It is converted each time
    /// that it reaches a script.
    template <class T>
    static ScriptValue Of(T value);

    Kind Type() const;
    bool IsNil() const { return Type() == Kind::Nil; }
    /// Each is none for a value of another kind.
    std::optional<bool> Boolean() const;
    std::optional<double> Number() const;
    std::optional<std::string_view> Text() const;

    /// The value as a bound function would take it, or none: `As<Ref<SceneObject>>()`, `As<std::vector<int>>()`.
    /// Main thread only, while a machine lives.
    template <class T>
    std::optional<T> As() const;
    /// A table's entry, without its metamethods; nil for any other value. Main thread only.
    ScriptValue At(const ScriptValue& key) const;
    /// What Lua's `tostring` gives. Main thread only.
    std::string ToString() const;

    friend bool operator==(const ScriptValue& a, const ScriptValue& b);
    std::size_t Hash() const;

private:
    friend struct Conversion<ScriptValue>;

    struct Native {
        std::shared_ptr<const void> value;
        void (*push)(lua_State*, const void*);
        detail::Identity identity;
    };
    using Anchored = std::shared_ptr<const detail::Anchor>;

    template <class T>
    static detail::Identity IdentityOf(const T* pointer);
    std::optional<detail::Identity> Id() const;
    /// The machine that the value came from, or else the newest.
    detail::MachineState* Machine() const;

    std::variant<std::monostate, bool, double, std::string, Anchored, Native> value_;
};

/// As a bound function's last parameter, all the remaining arguments. Given to a call, that many arguments.
struct ScriptArguments {
    std::vector<ScriptValue> values;
};

/// Given to a call, that many nils.
struct ScriptNils {
    std::size_t count;
};

template <>
struct Conversion<ScriptNils> {
    static void Push(lua_State* lua, ScriptNils nils) {
        lua_settop(lua, lua_gettop(lua) + static_cast<int>(nils.count));
    }
};

template <>
struct Conversion<ScriptValue> {
    static std::string Name() { return "any"; }
    static Fit Match(lua_State* /*lua*/, int /*index*/) { return Fit::Coerced; }
    static ScriptValue Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const ScriptValue& value);
};

template <>
struct Conversion<ScriptArguments> {
    static std::string Name() { return "..."; }
    static Fit Match(lua_State* /*lua*/, int /*index*/) { return Fit::Coerced; }
    static ScriptArguments Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const ScriptArguments& arguments);
};

template <class T>
detail::Identity ScriptValue::IdentityOf(const T* pointer) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* object = dynamic_cast<const Object*>(pointer)) return {nullptr, object->Id().Packed()};
        return {dynamic_cast<const void*>(pointer)};
    } else {
        return {pointer};
    }
}

template <class T>
ScriptValue ScriptValue::Of(T value) {
    if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const Object*>) {
        return Of(Ref<Object>(const_cast<Object*>(static_cast<const Object*>(value))));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_convertible_v<T, ScriptValue>) {
        return value;
    } else {
        const auto held = std::make_shared<const T>(std::move(value));
        Native native{held,
                      [](lua_State* lua, const void* from) { Conversion<T>::Push(lua, *static_cast<const T*>(from)); },
                      {held.get()}};
        if constexpr (kIsRef<T> || std::is_pointer_v<T> || kIsA<T, std::shared_ptr>) {
            if (!*held) return {};
            native.identity = IdentityOf(&**held);
        }
        ScriptValue made;
        made.value_ = std::move(native);
        return made;
    }
}

template <class T>
std::optional<T> ScriptValue::As() const {
    static_assert(!std::is_same_v<T, std::string_view>, "the view would dangle: use Text()");
    const detail::Visit visit(Machine());
    if (!visit) return std::nullopt;
    Conversion<ScriptValue>::Push(visit.Lua(), *this);
    const int index = lua_gettop(visit.Lua());
    if (Conversion<T>::Match(visit.Lua(), index) == Fit::None) return std::nullopt;
    return Conversion<T>::Read(visit.Lua(), index);
}

}  // namespace engine

template <>
struct std::hash<engine::ScriptValue> {
    std::size_t operator()(const engine::ScriptValue& value) const { return value.Hash(); }
};
