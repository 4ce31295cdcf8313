#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/script/ScriptLoader.h"
#include "engine/script/ScriptValue.h"

// What the files of this folder share about a machine. Nothing outside the folder includes it.

namespace engine::detail {

/// Keys in Lua's registry. They are below those that `luaL_ref` and Lua itself use.
enum RegistryKey { kStateKey = -10, kErrorHandlerKey, kObjectsKey, kInstancesKey };

/// The part of a machine that outlasts its `ScriptMachine`: Lua until the last visit ends, and the rest until the last
/// handle goes.
class MachineState : public std::enable_shared_from_this<MachineState> {
public:
    /// It owns itself until it has been disposed.
    static MachineState& Open(std::shared_ptr<ScriptLoader> loader);
    static MachineState& Of(lua_State* lua);
    /// Null once that machine has been disposed.
    static MachineState* Newest() { return newest_; }

    void Dispose();
    /// Any thread.
    bool IsOpen() const { return open_; }
    ScriptLoader& Loader() const { return *loader_; }

    /// Any thread. Lua is told at the next `Sweep`.
    void Release(int reference);
    void Sweep(lua_State* lua);

    /// Counts memory that a new box keeps, which Lua's collector does not see, and collects in full once what the
    /// boxes made since the last full collection hold passes the budget of `ScriptMachine`.
    void Press(lua_State* lua, std::size_t bytes);
    /// A full collection has let go of what the dropped boxes held.
    void Collected() { pressure_ = 0; }

private:
    friend class Visit;

    static int CaptureError(lua_State* lua);
    void Close();

    static inline MachineState* newest_ = nullptr;

    std::shared_ptr<MachineState> self_;
    std::shared_ptr<ScriptLoader> loader_;
    lua_State* lua_ = nullptr;
    std::atomic<bool> open_ = true;
    int visits_ = 0;
    std::string traceback_;  ///< of the error that is unwinding
    std::size_t pressure_ = 0;

    std::mutex mutex_;
    std::vector<int> released_;
};

/// Keeps a Lua value from being collected. It may be destroyed on any thread.
class Anchor {
public:
    Anchor(lua_State* lua, int index);
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;
    ~Anchor() { machine_->Release(reference_); }

    /// Null once the machine has been disposed.
    MachineState* Machine() const { return machine_->IsOpen() ? machine_.get() : nullptr; }
    int LuaType() const { return type_; }
    Identity Id() const { return identity_; }

    /// Pushes nil into any machine but its own.
    void Push(lua_State* lua) const;

private:
    std::shared_ptr<MachineState> machine_;
    const void* registry_;
    Identity identity_;
    int type_;
    int reference_;
};

/// What `tostring` gives, short of calling a metamethod.
std::string PlainText(lua_State* lua, int index);

/// Raises a Lua error at the place of the running function's caller.
int RaiseError(lua_State* lua, const std::string& message);

/// A Lua function that may throw: an exception becomes a Lua error, once its handler has been left.
template <lua_CFunction kFunction>
int Protected(lua_State* lua) {
    std::string message;
    try {
        return kFunction(lua);
    } catch (const std::exception& error) {
        message = error.what();
    }
    return RaiseError(lua, message);
}

}  // namespace engine::detail
