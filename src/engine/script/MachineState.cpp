/*
 * Opens and closes a machine's Lua, brackets native calls into it, and keeps Lua values alive for
 * handles. Open stores the state in Lua's registry, where Of finds it again from a lua_State. A
 * Visit puts the error handler on the stack, its user pushes a function and the arguments above
 * that, and Call runs them. A dropped handle only queues its reference, which the next Sweep gives
 * back to Lua. After Dispose, Lua closes as soon as no visit is under way.
 */
#include "engine/script/MachineState.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/core/Log.h"
#include "engine/script/ScriptMachine.h"
#include "engine/script/binding/Box.h"

namespace engine::detail {
namespace {

/// The visits under way in all machines, which share one native stack: a script can start another machine.
int depth = 0;

/// An error outside every protected call: memory ran out, or a script's finaliser failed. Lua would end the process.
int ThrowUnprotectedError(lua_State* lua) {
    throw ScriptError(PlainText(lua, -1));
}

// The values are weak: an entry does not keep its value alive, and goes once the value is
// collected.
void AddWeakTable(lua_State* lua, RegistryKey key) {
    lua_newtable(lua);
    lua_createtable(lua, 0, 1);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_rawseti(lua, LUA_REGISTRYINDEX, key);
}

}  // namespace

MachineState& MachineState::Open(std::shared_ptr<ScriptLoader> loader) {
    const auto state = std::make_shared<MachineState>();
    lua_State* lua = luaL_newstate();
    if (!lua) throw std::bad_alloc();
    // From here the state owns itself, until Close breaks the cycle. A failure to start Lua throws
    // before this, so nothing is left behind.
    state->self_ = state;
    state->loader_ = std::move(loader);
    state->lua_ = lua;

    lua_atpanic(lua, &ThrowUnprotectedError);
    lua_pushlightuserdata(lua, state.get());
    lua_rawseti(lua, LUA_REGISTRYINDEX, kStateKey);
    lua_pushcfunction(lua, &CaptureError);
    lua_rawseti(lua, LUA_REGISTRYINDEX, kErrorHandlerKey);
    AddWeakTable(lua, kObjectsKey);
    AddWeakTable(lua, kInstancesKey);
    newest_ = state.get();
    return *state;
}

MachineState& MachineState::Of(lua_State* lua) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, kStateKey);
    auto* state = static_cast<MachineState*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return *state;
}

void MachineState::Dispose() {
    open_ = false;
    if (newest_ == this) newest_ = nullptr;
    if (visits_ == 0) Close();
}

void MachineState::Close() {
    // The local keeps this object alive to the end of the function, since self_ may be its last
    // owner.
    const std::shared_ptr<MachineState> self = std::move(self_);
    lua_close(std::exchange(lua_, nullptr));
    loader_ = nullptr;
}

void MachineState::Release(int reference) {
    // Closing Lua frees the whole registry, so a disposed machine has no use for the reference.
    if (!open_) return;
    const std::scoped_lock lock(mutex_);
    released_.push_back(reference);
}

void MachineState::Sweep(lua_State* lua) {
    const std::scoped_lock lock(mutex_);
    for (const int reference : released_) luaL_unref(lua, LUA_REGISTRYINDEX, reference);
    released_.clear();
}

void MachineState::Press(lua_State* lua, std::size_t bytes) {
    pressure_ += bytes;
    const auto heap = static_cast<std::size_t>(lua_gc(lua, LUA_GCCOUNT, 0)) << 10;
    // Lua counts its heap in KiB, hence the shift. A heap of 10 MiB collects once more than 10 MiB
    // has been counted; one of 1 MiB waits for 4 MiB, and one of 100 MiB for 16 MiB.
    if (pressure_ <= std::clamp(heap, ScriptMachine::kLeastPressure, ScriptMachine::kMostPressure)) return;
    // Without this the registry would still hold the values of dropped handles through the
    // collection.
    Sweep(lua);
    lua_gc(lua, LUA_GCCOLLECT, 0);
    Collected();
}

int MachineState::CaptureError(lua_State* lua) {
    // Taken here because the failing calls are gone from the stack once lua_pcall returns. Level 1
    // leaves out this handler itself.
    luaL_traceback(lua, lua, nullptr, 1);
    Of(lua).traceback_ = lua_tostring(lua, -1);
    // The top of the stack becomes the error: the text from __tostring if a non-string error has
    // one, else the original value.
    if (lua_isstring(lua, 1) || !luaL_callmeta(lua, 1, "__tostring")) lua_settop(lua, 1);
    return 1;
}

Anchor::Anchor(lua_State* lua, int index)
    : machine_(MachineState::Of(lua).shared_from_this()),
      registry_(lua_topointer(lua, LUA_REGISTRYINDEX)),
      identity_(IdentityOfBox(lua, index)
                    .value_or(Identity{lua_topointer(lua, index), reinterpret_cast<std::uintptr_t>(machine_.get())})),
      type_(lua_type(lua, index)) {
    // Returns queued slots first, so that luaL_ref can use them again.
    machine_->Sweep(lua);
    lua_pushvalue(lua, index);
    reference_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Anchor::Push(lua_State* lua) const {
    // All coroutines of a machine share one registry, so its address tells whether the value
    // belongs here. A reference is just a number, and would name some other value in another
    // machine.
    if (!Machine() || lua_topointer(lua, LUA_REGISTRYINDEX) != registry_) return lua_pushnil(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, reference_);
}

Visit::Visit(MachineState* machine) : machine_(machine) {
    // lua_ stays null then, which makes the destructor do nothing.
    if (!machine || !machine->IsOpen()) return;
    lua_rawgeti(machine->lua_, LUA_REGISTRYINDEX, kErrorHandlerKey);
    lua_ = machine->lua_;
    handler_ = lua_gettop(lua_);
    ++machine->visits_;
    ++depth;
}

Visit::~Visit() {
    if (!lua_) return;
    // Drops the handler and everything above it, so results must be read while the visit lives.
    lua_settop(lua_, handler_ - 1);
    --depth;
    // Close can destroy the state, so nothing may touch machine_ after it.
    if (--machine_->visits_ == 0 && !machine_->IsOpen()) machine_->Close();
}

bool Visit::Call(int results) const {
    if (depth > ScriptMachine::kMaxDepth) {
        // Listeners of the log may call scripts too, and must not write this line again.
        if (depth > ScriptMachine::kMaxDepth + 1) return false;
        luaL_traceback(lua_, lua_, nullptr, 0);
        Log::Write({LogKind::Error, "calls between the scripts and native code nest too deeply", PlainText(lua_, -1)});
        return false;
    }
    // What lies above the handler is one function and its arguments: with the handler at 1 and the
    // top at 4, there are 4 - 1 - 1 = 2 arguments.
    if (lua_pcall(lua_, lua_gettop(lua_) - handler_ - 1, results, handler_) == 0) return true;
    Log::Write({LogKind::Error, PlainText(lua_, -1), std::exchange(machine_->traceback_, {})});
    return false;
}

int Visit::Depth() {
    return depth;
}

void Visit::RejectResult(const std::string& expected) const {
    Log::Error("a script function's result: {0}", DescribeMismatch(lua_, lua_gettop(lua_), expected));
}

std::string PlainText(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNIL: return "nil";
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) ? "true" : "false";
        case LUA_TNUMBER:
        case LUA_TSTRING: return std::string(ReadText(lua, index));
        default: return Format("{0}: {1}", luaL_typename(lua, index), lua_topointer(lua, index));
    }
}

int RaiseError(lua_State* lua, const std::string& message) {
    luaL_where(lua, 1);
    lua_pushlstring(lua, message.data(), message.size());
    lua_concat(lua, 2);
    return lua_error(lua);
}

}  // namespace engine::detail
