#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <lua.hpp>

#include "engine/core/objects/Data.h"
#include "engine/core/objects/Ref.h"
#include "engine/core/values/Format.h"

namespace engine {

struct BoundClass;

/// A script that cannot be compiled, or a value that cannot cross the script boundary.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How well a Lua value suits a C++ type. Among overloads the best sum wins.
enum class Fit { None, Coerced, Good, Exact };

/// How values of a C++ type cross the script boundary. Each specialisation has
///
///     static std::string Name();                 what messages and annotations call the type
///     static Fit Match(lua_State*, int index);
///     static T Read(lua_State*, int index);      throws when the value does not match
///     static void Push(lua_State*, const T&);
///
/// Indices are absolute. As in Lua's own library, a number passes for a text and a text of digits for a number, and a
/// fraction is cut to an integer; NaN and what is out of range are no integers. A 64-bit integer that a Lua number
/// cannot hold exactly crosses as its decimal text. Nil suits only a type that has a none: `std::optional`, pointers,
/// `Ref`, functions and `ScriptValue`. A class that has no specialisation is one that a `Binder` declares.
template <class T>
struct Conversion;

template <class T>
using ConversionOf = Conversion<std::remove_cvref_t<T>>;

namespace detail {

/// Thrown by a `Read`. The caller knows what was being read, and says so.
class Mismatch : public ScriptError {
public:
    Mismatch() : ScriptError("a script value has the wrong type") {}
};

[[noreturn]] void ThrowMismatch();

/// What is known of a class without its declaration to the binder.
struct NativeType {
    const std::type_info& info;
    void* (*fromObject)(Object&);  ///< null unless an `Object` can be one
    BoundClass* bound = nullptr;
};

template <class T>
void* CastObject(Object& object) {
    return dynamic_cast<T*>(&object);
}

template <class T>
constexpr NativeType DescribeNative() {
    if constexpr (std::is_polymorphic_v<T>) return {typeid(T), &CastObject<T>};
    return {typeid(T), nullptr};
}

template <class T>
inline constinit NativeType nativeType = DescribeNative<T>();

/// An instance that is no `Object`: as the type that it was handed over as, and as what it really is.
struct Instance {
    const NativeType& type;
    const void* address;
    const std::type_info& wholeType;
    const void* wholeAddress;
};

std::string NameOfNative(const NativeType& type);
Fit MatchNative(lua_State* lua, int index, const NativeType& type);
void* ReadNative(lua_State* lua, int index, const NativeType& type);
/// What keeps the instance at `index` alive; empty for a single instance.
std::shared_ptr<void> OwnerOfNative(lua_State* lua, int index);
void PushObject(lua_State* lua, const Object* object);
void PushInstance(lua_State* lua, const Instance& instance, std::shared_ptr<const void> owner);
void PushCopy(lua_State* lua, const NativeType& type, const void* value);

Fit MatchInteger(lua_State* lua, int index, std::int64_t least, std::uint64_t most);
/// The value's bits, for a cast to the type with that range.
std::uint64_t ReadInteger(lua_State* lua, int index, std::int64_t least, std::uint64_t most);
void PushInteger(lua_State* lua, std::int64_t value);
void PushInteger(lua_State* lua, std::uint64_t value);
Fit MatchNumber(lua_State* lua, int index);
Fit MatchText(lua_State* lua, int index);
std::string_view ReadText(lua_State* lua, int index);

using Matcher = Fit (*)(lua_State*, int);
Fit MatchSequence(lua_State* lua, int index, Matcher item);
Fit MatchMap(lua_State* lua, int index, Matcher key, Matcher value);
/// The length of the table at `index`, with room made on the stack to read it.
int OpenTable(lua_State* lua, int index);
void PushTable(lua_State* lua, std::size_t items, std::size_t entries);
void MakeRoom(lua_State* lua, std::size_t values);

/// "table", "the number 1.5", "a destroyed SceneObject".
std::string DescribeValue(lua_State* lua, int index);
/// "expected integer, got table", for the value at `index`.
std::string DescribeMismatch(lua_State* lua, int index, const std::string& expected);

/// The `Name` and `Match` of a type that is nil or a T.
template <class T>
struct Nullable {
    static std::string Name() { return Conversion<T>::Name() + "?"; }
    static Fit Match(lua_State* lua, int index) {
        return lua_isnoneornil(lua, index) ? Fit::Good : Conversion<T>::Match(lua, index);
    }
};

template <class T>
void PushPointer(lua_State* lua, const T* pointer, std::shared_ptr<const void> owner) {
    if (!pointer) return lua_pushnil(lua);
    if constexpr (requires { pointer->weak_from_this(); }) owner = pointer->weak_from_this().lock();
    if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* object = dynamic_cast<const Object*>(pointer)) return PushObject(lua, object);
        const void* whole = dynamic_cast<const void*>(pointer);
        PushInstance(lua, {nativeType<T>, pointer, typeid(*pointer), whole}, std::move(owner));
    } else {
        PushInstance(lua, {nativeType<T>, pointer, typeid(T), pointer}, std::move(owner));
    }
}

template <class T>
concept Text =
    std::same_as<T, std::string> || std::same_as<T, std::string_view> || std::same_as<T, std::filesystem::path>;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept Sequence = !Text<T> && !Map<T> && requires(const T& items) {
    typename T::value_type;
    items.begin();
    items.size();
};

template <class T>
concept Several = kIsA<T, std::pair> || kIsA<T, std::tuple>;

}  // namespace detail

template <class T>
struct Conversion {
    static_assert(std::is_class_v<T>, "this type cannot cross the script boundary");

    static std::string Name() { return detail::NameOfNative(detail::nativeType<T>); }
    static Fit Match(lua_State* lua, int index) { return detail::MatchNative(lua, index, detail::nativeType<T>); }
    static T& Read(lua_State* lua, int index) {
        return *static_cast<T*>(detail::ReadNative(lua, index, detail::nativeType<T>));
    }
    static void Push(lua_State* lua, T& instance) { Conversion<T*>::Push(lua, &instance); }
    static void Push(lua_State* lua, const T& value) {
        // What can be copied may be a temporary, so the script never gets its address.
        if constexpr (std::is_copy_constructible_v<T>) {
            detail::PushCopy(lua, detail::nativeType<T>, &value);
        } else {
            Conversion<T*>::Push(lua, &value);
        }
    }
};

template <class T>
struct Conversion<T*> : detail::Nullable<std::remove_const_t<T>> {
    static T* Read(lua_State* lua, int index) {
        return lua_isnoneornil(lua, index) ? nullptr : &ConversionOf<T>::Read(lua, index);
    }
    static void Push(lua_State* lua, const T* pointer) {
        if constexpr (std::is_base_of_v<Object, T>) {
            detail::PushObject(lua, pointer);
        } else if constexpr (detail::Text<std::remove_const_t<T>> || detail::Sequence<T> || detail::Map<T>) {
            pointer ? ConversionOf<T>::Push(lua, *pointer) : lua_pushnil(lua);
        } else {
            detail::PushPointer(lua, pointer, nullptr);
        }
    }
};

template <class T>
struct Conversion<Ref<T>> : detail::Nullable<T> {
    static Ref<T> Read(lua_State* lua, int index) { return Conversion<T*>::Read(lua, index); }
    static void Push(lua_State* lua, const Ref<T>& object) { detail::PushObject(lua, object.Get()); }
};

template <class T>
struct Conversion<std::shared_ptr<T>> : detail::Nullable<std::remove_const_t<T>> {
    static std::shared_ptr<T> Read(lua_State* lua, int index) {
        T* pointer = Conversion<T*>::Read(lua, index);
        return pointer ? std::shared_ptr<T>(detail::OwnerOfNative(lua, index), pointer) : nullptr;
    }
    static void Push(lua_State* lua, const std::shared_ptr<T>& shared) {
        detail::PushPointer(lua, shared.get(), shared);
    }
};

template <>
struct Conversion<void> {
    static std::string Name() { return {}; }
};

template <class T>
requires std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>
struct Conversion<T> {
    static std::string Name() { return "nil"; }
    static void Push(lua_State* lua, T /*none*/) { lua_pushnil(lua); }
};

template <>
struct Conversion<bool> {
    static std::string Name() { return "boolean"; }
    static Fit Match(lua_State* lua, int index) { return lua_isboolean(lua, index) ? Fit::Exact : Fit::None; }
    static bool Read(lua_State* lua, int index) {
        if (!lua_isboolean(lua, index)) detail::ThrowMismatch();
        return lua_toboolean(lua, index) != 0;
    }
    static void Push(lua_State* lua, bool value) { lua_pushboolean(lua, value); }
};

template <std::integral T>
struct Conversion<T> {
    static constexpr std::int64_t kLeast = std::numeric_limits<T>::min();
    static constexpr std::uint64_t kMost = std::numeric_limits<T>::max();

    static std::string Name() { return "integer"; }
    static Fit Match(lua_State* lua, int index) { return detail::MatchInteger(lua, index, kLeast, kMost); }
    static T Read(lua_State* lua, int index) { return static_cast<T>(detail::ReadInteger(lua, index, kLeast, kMost)); }
    static void Push(lua_State* lua, T value) {
        if constexpr (sizeof(T) < sizeof(lua_Number)) {
            lua_pushnumber(lua, value);
        } else {
            detail::PushInteger(lua, std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{value});
        }
    }
};

template <std::floating_point T>
struct Conversion<T> {
    static std::string Name() { return "number"; }
    static Fit Match(lua_State* lua, int index) { return detail::MatchNumber(lua, index); }
    static T Read(lua_State* lua, int index) {
        // Zero is also the answer for what is no number, so only then is a second look needed.
        const lua_Number number = lua_tonumber(lua, index);
        if (number == 0 && !lua_isnumber(lua, index)) detail::ThrowMismatch();
        return static_cast<T>(number);
    }
    static void Push(lua_State* lua, T value) { lua_pushnumber(lua, value); }
};

/// Of a `NamedEnum` only the members are taken.
template <class T>
requires std::is_enum_v<T>
struct Conversion<T> {
    using Number = Conversion<std::underlying_type_t<T>>;

    static std::string Name() { return NamedEnum<T> ? detail::NameOfNative(detail::nativeType<T>) : Number::Name(); }
    static Fit Match(lua_State* lua, int index) {
        const Fit fit = Number::Match(lua, index);
        if constexpr (NamedEnum<T>) {
            if (fit != Fit::None && NameOf(static_cast<T>(Number::Read(lua, index))).empty()) return Fit::None;
        }
        return fit;
    }
    static T Read(lua_State* lua, int index) {
        if (Match(lua, index) == Fit::None) detail::ThrowMismatch();
        return static_cast<T>(Number::Read(lua, index));
    }
    static void Push(lua_State* lua, T value) { Number::Push(lua, static_cast<std::underlying_type_t<T>>(value)); }
};

/// A `std::string_view` that was read is good until the bound function returns.
template <detail::Text T>
struct Conversion<T> {
    static std::string Name() { return "string"; }
    static Fit Match(lua_State* lua, int index) { return detail::MatchText(lua, index); }
    static T Read(lua_State* lua, int index) { return T(detail::ReadText(lua, index)); }
    static void Push(lua_State* lua, const T& text) {
        const std::string_view bytes = detail::Printed(text);
        lua_pushlstring(lua, bytes.empty() ? "" : bytes.data(), bytes.size());
    }
};

template <>
struct Conversion<const char*> {
    static std::string Name() { return "string"; }
    static void Push(lua_State* lua, const char* text) { lua_pushstring(lua, text); }
};

template <std::size_t Size>
struct Conversion<char[Size]> : Conversion<const char*> {};

template <>
struct Conversion<lua_CFunction> {
    static std::string Name() { return "function"; }
    static void Push(lua_State* lua, lua_CFunction function) { lua_pushcfunction(lua, function); }
};

template <class T>
struct Conversion<std::optional<T>> : detail::Nullable<T> {
    static std::optional<T> Read(lua_State* lua, int index) {
        if (lua_isnoneornil(lua, index)) return std::nullopt;
        return Conversion<T>::Read(lua, index);
    }
    static void Push(lua_State* lua, const std::optional<T>& value) {
        value ? Conversion<T>::Push(lua, *value) : lua_pushnil(lua);
    }
};

template <class T>
struct Conversion<std::atomic<T>> : Conversion<T> {};

/// Any container goes to the scripts as a sequence; one that has `push_back` also comes back.
template <detail::Sequence T>
struct Conversion<T> {
    using Item = Conversion<typename T::value_type>;

    static std::string Name() { return Item::Name() + "[]"; }
    static Fit Match(lua_State* lua, int index) { return detail::MatchSequence(lua, index, &Item::Match); }
    static T Read(lua_State* lua, int index) {
        static_assert(!std::is_same_v<typename T::value_type, std::string_view>, "the views would dangle");
        T items;
        const int count = detail::OpenTable(lua, index);
        for (int position = 1; position <= count; ++position) {
            lua_rawgeti(lua, index, position);
            items.push_back(Item::Read(lua, lua_gettop(lua)));
            lua_pop(lua, 1);
        }
        return items;
    }
    static void Push(lua_State* lua, const T& items) {
        detail::PushTable(lua, items.size(), 0);
        for (int position = 0; const auto& item : items) {
            Item::Push(lua, item);
            lua_rawseti(lua, -2, ++position);
        }
    }
};

template <detail::Map T>
struct Conversion<T> {
    using Key = Conversion<typename T::key_type>;
    using Value = Conversion<typename T::mapped_type>;

    static std::string Name() { return "table<" + Key::Name() + ", " + Value::Name() + ">"; }
    static Fit Match(lua_State* lua, int index) { return detail::MatchMap(lua, index, &Key::Match, &Value::Match); }
    static T Read(lua_State* lua, int index) {
        T entries;
        detail::OpenTable(lua, index);
        for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 2)) {
            lua_pushvalue(lua, -2);  // reading a number as a text changes it in place, which would derail the walk
            const int top = lua_gettop(lua);
            entries.emplace(Key::Read(lua, top), Value::Read(lua, top - 1));
        }
        return entries;
    }
    static void Push(lua_State* lua, const T& entries) {
        detail::PushTable(lua, 0, entries.size());
        for (const auto& [key, value] : entries) {
            Key::Push(lua, key);
            Value::Push(lua, value);
            lua_isnil(lua, -2) ? lua_pop(lua, 2) : lua_rawset(lua, -3);
        }
    }
};

/// A pair or a tuple is several results.
template <template <class...> class Group, class... Ts>
requires detail::Several<Group<Ts...>>
struct Conversion<Group<Ts...>> {
    static std::string Name() { return ((", " + ConversionOf<Ts>::Name()) + ...).substr(2); }
    static void Push(lua_State* lua, const Group<Ts...>& values) {
        std::apply([lua](const auto&... value) { (ConversionOf<Ts>::Push(lua, value), ...); }, values);
    }
};

}  // namespace engine
