#pragma once

#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/script/binding/BoundClass.h"

// The code behind bound members. There are thousands of those, so the pointer is data and not a template argument: a
// thunk serves every member of its C++ type, and holds nothing but the reads, the call and the push. A function that is
// known when the binding is compiled (a lambda, or a pointer given as a template argument) also gets a `lua_CFunction`
// of its own, which calls it directly: that is what a member with no other overload runs.

namespace engine::detail {

// What a function of its own falls back on, in `ClassTables.cpp`. They find the member through the running closure.

/// Chooses among the member's overloads, as when there are more arguments than the function takes.
int CallBestOverload(lua_State* lua);
/// Pushes the message for a call that threw, with the stack as it was at the start: `count` values.
void PushCallProblem(lua_State* lua, int count, const std::exception& error);
/// Raises the message that `PushCallProblem` left, naming the member. Called outside the handler.
int RaiseCallProblem(lua_State* lua);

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
    /// `function` is a pointer, or a lambda without captures.
    template <class Function>
    static int Call([[maybe_unused]] lua_State* lua, const Function& function) {
        if constexpr (std::is_void_v<Result>) {
            function(ConversionOf<Ts>::Read(lua, kIndices + 1)...);
        } else {
            ConversionOf<Result>::Push(lua, function(ConversionOf<Ts>::Read(lua, kIndices + 1)...));
        }
        return kResultCount<std::remove_cvref_t<Result>>;
    }
    static int Invoke(lua_State* lua, const void* target) {
        Result (*function)(Ts...);
        std::memcpy(&function, target, sizeof function);
        return Call(lua, function);
    }
    static constexpr Signature kSignature = MakeSignature<Result, Ts...>(&Invoke);
};

template <class Self, class Pointer, class Result, class Indices, class... Ts>
struct MethodThunk;

template <class Self, class Pointer, class Result, std::size_t... kIndices, class... Ts>
struct MethodThunk<Self, Pointer, Result, std::index_sequence<kIndices...>, Ts...> {
    static int Call(lua_State* lua, Pointer method) {
        Self& self = Conversion<Self>::Read(lua, 1);
        if constexpr (std::is_void_v<Result>) {
            (self.*method)(ConversionOf<Ts>::Read(lua, kIndices + 2)...);
        } else {
            ConversionOf<Result>::Push(lua, (self.*method)(ConversionOf<Ts>::Read(lua, kIndices + 2)...));
        }
        return kResultCount<std::remove_cvref_t<Result>>;
    }
    static int Invoke(lua_State* lua, const void* target) {
        Pointer method;
        std::memcpy(&method, target, sizeof method);
        return Call(lua, method);
    }
    static constexpr Signature kSignature = MakeSignature<Result, Self, Ts...>(&Invoke);
};

/// The `lua_CFunction` of one function that `Thunk` can call. It does what the closures of `ClassTables.cpp` do for a
/// member with one overload, without reading its entry or calling through pointers.
template <class Thunk, auto kFunction>
int CallOwn(lua_State* lua) {
    constexpr Signature kSignature = Thunk::kSignature;
    const int count = lua_gettop(lua);
    if (!kSignature.variadic && count > kSignature.parameterCount) return CallBestOverload(lua);
    try {
        return Thunk::Call(lua, kFunction);
    } catch (const std::exception& error) {
        PushCallProblem(lua, count, error);
    }
    return RaiseCallProblem(lua);
}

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
    Callable(Lambda lambda) requires std::is_empty_v<Lambda> : Callable(+lambda) {
        call = CallOf<Lambda{}>(+lambda);
    }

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

    /// A function or member function given as a template argument, which is then called directly.
    template <auto kFunction>
    static Callable Fixed() {
        Callable callable(kFunction);
        callable.call = CallOf<kFunction>(kFunction);
        return callable;
    }

    template <auto kInvoke, class Result, class... Ts>
    static constexpr Signature kSignature = MakeSignature<Result, Ts...>(kInvoke);

private:
    template <auto kFunction, class Result, class... Ts>
    static lua_CFunction CallOf(Result (* /*function*/)(Ts...)) {
        return &CallOwn<FunctionThunk<Result, std::index_sequence_for<Ts...>, Ts...>, kFunction>;
    }
    template <auto kFunction, class Class, class Result, class... Ts>
    static lua_CFunction CallOf(Result (Class::* /*method*/)(Ts...)) {
        return &CallOwn<MethodThunk<Self, decltype(kFunction), Result, std::index_sequence_for<Ts...>, Ts...>,
                        kFunction>;
    }
    template <auto kFunction, class Class, class Result, class... Ts>
    static lua_CFunction CallOf(Result (Class::* /*method*/)(Ts...) const) {
        return &CallOwn<MethodThunk<Self, decltype(kFunction), Result, std::index_sequence_for<Ts...>, Ts...>,
                        kFunction>;
    }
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
