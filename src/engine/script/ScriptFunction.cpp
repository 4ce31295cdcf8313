/*
 * Implements a handle as a shared Anchor, which is made when a function is read from Lua's stack
 * and pushes it back for a call.
 */
#include "engine/script/ScriptFunction.h"

#include "engine/script/MachineState.h"

namespace engine {

bool operator==(const ScriptFunction& a, const ScriptFunction& b) {
    // Each read from Lua makes its own Anchor, so two handles are compared by the identity of the
    // function. If either is empty the pointers decide, and two empty handles are equal.
    return a.anchor_ && b.anchor_ ? a.anchor_->Id() == b.anchor_->Id() : a.anchor_ == b.anchor_;
}

detail::MachineState* ScriptFunction::Machine() const {
    return anchor_ ? anchor_->Machine() : nullptr;
}

void ScriptFunction::Push(lua_State* lua) const {
    anchor_ ? anchor_->Push(lua) : lua_pushnil(lua);
}

Fit Conversion<ScriptFunction>::Match(lua_State* lua, int index) {
    if (lua_isfunction(lua, index)) return Fit::Exact;
    return lua_isnoneornil(lua, index) ? Fit::Good : Fit::None;
}

ScriptFunction Conversion<ScriptFunction>::Read(lua_State* lua, int index) {
    if (lua_isnoneornil(lua, index)) return {};
    if (!lua_isfunction(lua, index)) detail::ThrowMismatch();
    ScriptFunction function;
    function.anchor_ = std::make_shared<const detail::Anchor>(lua, index);
    return function;
}

}  // namespace engine
