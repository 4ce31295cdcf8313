#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/script/ScriptValue.h"

namespace engine {

/// A handle to a Lua function. It outlives the coroutine that passed it, and is disposed with its machine.
///
/// It may be copied, tested and dropped on any thread, and is called on the main thread only. The function may drop
/// the handle, or dispose the machine, that it was called through.
class ScriptFunction {
public:
    ScriptFunction() = default;
    ScriptFunction(std::nullptr_t) {}

    /// Whether there is a function, and its machine has not been disposed.
    bool IsAlive() const { return Machine() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    /// Lets go of the function. Other handles to it stay alive.
    void Dispose() { anchor_ = nullptr; }

    /// Calls in protected mode, and answers whether the function ran to its end. An error is logged with its
    /// traceback; a handle that is not alive does nothing.
    template <class... Arguments>
    bool Call(const Arguments&... arguments) const {
        const detail::Visit visit(Machine());
        return Run(visit, 0, arguments...);
    }

    /// The same for the function's first result; one of the wrong type is logged and answers none.
    template <class Result, class... Arguments>
    std::optional<Result> CallFor(const Arguments&... arguments) const {
        const detail::Visit visit(Machine());
        if (!Run(visit, 1, arguments...)) return std::nullopt;
        const int index = lua_gettop(visit.Lua());
        if (Conversion<Result>::Match(visit.Lua(), index) != Fit::None)
            return Conversion<Result>::Read(visit.Lua(), index);
        visit.RejectResult(Conversion<Result>::Name());
        return std::nullopt;
    }

    /// Whether both hold the same function, or none.
    friend bool operator==(const ScriptFunction& a, const ScriptFunction& b);

private:
    friend struct Conversion<ScriptFunction>;

    /// Null unless the handle is alive.
    detail::MachineState* Machine() const;
    void Push(lua_State* lua) const;

    template <class... Arguments>
    bool Run(const detail::Visit& visit, int results, const Arguments&... arguments) const {
        if (!visit) return false;
        Push(visit.Lua());
        (Conversion<Arguments>::Push(visit.Lua(), arguments), ...);
        return visit.Call(results);
    }

    std::shared_ptr<const detail::Anchor> anchor_;
};

/// What a `std::function` that was made from a Lua function holds. After an error, or once the machine is gone, its
/// result is the default of its type.
template <class Result, class... Arguments>
struct ScriptCallback {
    Result operator()(Arguments... arguments) const {
        if constexpr (std::is_void_v<Result>) {
            function.Call(arguments...);
        } else if constexpr (std::is_same_v<Result, bool>) {
            // As in a Lua condition, so that a function which returns nothing has said no.
            const ScriptValue answer = function.CallFor<ScriptValue>(arguments...).value_or(nullptr);
            return answer.Boolean().value_or(!answer.IsNil());
        } else {
            return function.CallFor<Result>(arguments...).value_or(Result{});
        }
    }

    ScriptFunction function;
};

/// The Lua function behind a callback; none for a native one. It tells two callbacks apart, and whether one is alive.
template <class Result, class... Arguments>
ScriptFunction ScriptFunctionOf(const std::function<Result(Arguments...)>& callback) {
    const auto* scripted = callback.template target<ScriptCallback<Result, Arguments...>>();
    return scripted ? scripted->function : nullptr;
}

template <>
struct Conversion<ScriptFunction> {
    static std::string Name() { return "function?"; }
    static Fit Match(lua_State* lua, int index);
    static ScriptFunction Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const ScriptFunction& function) { function.Push(lua); }
};

/// Nil is the empty function. A script can read back only the callbacks that a script has set.
template <class Result, class... Arguments>
struct Conversion<std::function<Result(Arguments...)>> : Conversion<ScriptFunction> {
    static std::function<Result(Arguments...)> Read(lua_State* lua, int index) {
        if (lua_isnoneornil(lua, index)) return nullptr;
        return ScriptCallback<Result, Arguments...>{Conversion<ScriptFunction>::Read(lua, index)};
    }
    static void Push(lua_State* lua, const std::function<Result(Arguments...)>& callback) {
        Conversion<ScriptFunction>::Push(lua, ScriptFunctionOf(callback));
    }
};

}  // namespace engine
