#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/script/binding/BoundClass.h"

// The code behind bound members. There are thousands of those, so the pointer is data and not a template argument: a
// thunk serves every member of its C++ type, and holds nothing but the reads, the call and the push.

namespace engine::detail {

template <class T>
inline constexpr int kResultCount = 1;
template <>
inline constexpr int kResultCount<void> = 0;
template <Several T>
inline constexpr int kResultCount<T> = std::tuple_size_v<T>;

/// The last entry only keeps the array from being empty.
template <class... Ts>
inline constexpr Parameter kParameters[] = {{&Conversion<Ts>::Name, &Conversion<Ts>::Match}..., {}};

template <class Result, class... Ts>
constexpr Signature MakeSignature(int (*invoke)(lua_State*, const void*)) {
    return {invoke, kParameters<std::remove_cvref_t<Ts>...>, sizeof...(Ts),
            (std::is_same_v<std::remove_cvref_t<Ts>, ScriptArguments> || ...), &ConversionOf<Result>::Name};
}

template <class Result, class Indices, class... Ts>
struct FunctionThunk;

template <class Result, std::size_t... kIndices, class... Ts>
struct FunctionThunk<Result, std::index_sequence<kIndices...>, Ts...> {
    static int Invoke([[maybe_unused]] lua_State* lua, const void* target) {
        Result (*function)(Ts...);
        std::memcpy(&function, target, sizeof function);
        if constexpr (std::is_void_v<Result>) {
            function(ConversionOf<Ts>::Read(lua, kIndices + 1)...);
        } else {
            ConversionOf<Result>::Push(lua, function(ConversionOf<Ts>::Read(lua, kIndices + 1)...));
        }
        return kResultCount<std::remove_cvref_t<Result>>;
    }
    static constexpr Signature kSignature = MakeSignature<Result, Ts...>(&Invoke);
};

template <class Self, class Pointer, class Result, class Indices, class... Ts>
struct MethodThunk;

template <class Self, class Pointer, class Result, std::size_t... kIndices, class... Ts>
struct MethodThunk<Self, Pointer, Result, std::index_sequence<kIndices...>, Ts...> {
    static int Invoke(lua_State* lua, const void* target) {
        Pointer method;
        std::memcpy(&method, target, sizeof method);
        Self& self = Conversion<Self>::Read(lua, 1);
        if constexpr (std::is_void_v<Result>) {
            (self.*method)(ConversionOf<Ts>::Read(lua, kIndices + 2)...);
        } else {
            ConversionOf<Result>::Push(lua, (self.*method)(ConversionOf<Ts>::Read(lua, kIndices + 2)...));
        }
        return kResultCount<std::remove_cvref_t<Result>>;
    }
    static constexpr Signature kSignature = MakeSignature<Result, Self, Ts...>(&Invoke);
};

template <class Self, class Class, class Value>
struct FieldThunk {
    static Value& Find(lua_State* lua, const void* target) {
        Value Class::*field;
        std::memcpy(&field, target, sizeof field);
        return Conversion<Self>::Read(lua, 1).*field;
    }
    static int Get(lua_State* lua, const void* target) {
        ConversionOf<Value>::Push(lua, static_cast<const Value&>(Find(lua, target)));
        return 1;
    }
    static int Set(lua_State* lua, const void* target) {
        Find(lua, target) = Conversion<Value>::Read(lua, 2);
        return 0;
    }
};

template <class Value>
struct VariableThunk {
    static Value& Find(const void* target) {
        Value* variable;
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the variable's address is what is stored, not what it points to
        std::memcpy(&variable, target, sizeof variable);
        return *variable;
    }
    static int Get(lua_State* lua, const void* target) {
        ConversionOf<Value>::Push(lua, static_cast<const Value&>(Find(target)));
        return 1;
    }
    static int Set(lua_State* lua, const void* target) {
        Find(target) = Conversion<Value>::Read(lua, 1);
        return 0;
    }
};

/// Whatever can be bound as a member of `Self`, with its type erased.
template <class Self>
struct Callable : Overload {
    using Overload::Overload;

    template <class Result, class... Ts>
    Callable(Result (*function)(Ts...))
        : Overload(FunctionThunk<Result, std::index_sequence_for<Ts...>, Ts...>::kSignature, &function,
                   sizeof function) {}

    template <class Lambda>
    Callable(Lambda lambda) requires std::is_empty_v<Lambda> : Callable(+lambda) {}

    template <class Class, class Result, class... Ts>
    Callable(Result (Class::*method)(Ts...))
        : Overload(MethodThunk<Self, decltype(method), Result, std::index_sequence_for<Ts...>, Ts...>::kSignature,
                   &method, sizeof method) {}

    template <class Class, class Result, class... Ts>
    Callable(Result (Class::*method)(Ts...) const)
        : Overload(MethodThunk<Self, decltype(method), Result, std::index_sequence_for<Ts...>, Ts...>::kSignature,
                   &method, sizeof method) {}

    /// Reads a data member.
    template <class Class, class Value>
    Callable(Value Class::*field) requires std::is_object_v<Value>
        : Overload(kSignature<&FieldThunk<Self, Class, Value>::Get, Value, Self>, &field, sizeof field) {}

    template <class Class, class Value>
    static Callable Setter(Value Class::*field) {
        return {kSignature<&FieldThunk<Self, Class, Value>::Set, void, Self, Value>, &field, sizeof field};
    }
    template <class Value>
    static Callable Getter(Value* variable) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the variable's address is what is stored, not what it points to
        return {kSignature<&VariableThunk<Value>::Get, Value>, &variable, sizeof variable};
    }
    template <class Value>
    static Callable Setter(Value* variable) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the variable's address is what is stored, not what it points to
        return {kSignature<&VariableThunk<Value>::Set, void, Value>, &variable, sizeof variable};
    }

    template <auto kInvoke, class Result, class... Ts>
    static constexpr Signature kSignature = MakeSignature<Result, Ts...>(kInvoke);
};

template <class T, class... Ts>
T MakeValue(Ts... arguments) {
    if constexpr (std::is_aggregate_v<T>) {
        return T{std::forward<Ts>(arguments)...};
    } else {
        return T(std::forward<Ts>(arguments)...);
    }
}

template <class T, class... Ts>
std::shared_ptr<T> MakeShared(Ts... arguments) {
    static_assert(!std::is_base_of_v<Object, T>, "the engine makes objects: bind a function that asks it to");
    return std::make_shared<T>(std::forward<Ts>(arguments)...);
}

template <class T, class Base>
void* CastToBase(void* derived) {
    return static_cast<Base*>(static_cast<T*>(derived));
}

template <class... Ts>
struct Picker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Ts...)) const {
        return function;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Ts...)) const {
        return method;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Ts...) const) const {
        return method;
    }
};

}  // namespace engine::detail
