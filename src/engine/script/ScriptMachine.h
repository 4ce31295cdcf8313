#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/script/ScriptFunction.h"
#include "engine/script/ScriptLoader.h"

namespace engine {

/// One Lua machine, with its compiler on and Lua's own libraries open. Main thread only.
///
/// Destroying it disposes every handle into it at once. When that happens inside one of its own calls, the script runs
/// on to its end, and the machine closes as the outermost call returns.
class ScriptMachine {
public:
    /// Native code and the scripts may call each other this deep; one call more is an error, not a stack overflow.
    static constexpr int kMaxDepth = 100;
    /// Lua's collector sees only the box of a native instance, not the memory that a byte buffer holds, so each new
    /// box of a class that tells what its instances hold counts it. Once the boxes made since the last full collection
    /// hold more than Lua's heap, and at least `kLeastPressure`, a full collection runs: its cost keeps pace with the
    /// heap's size, as the collector's own does. Past `kMostPressure` it runs whatever the heap, so dropped boxes keep
    /// at most about that much: a heap larger than that is then collected in full for each `kMostPressure` of new
    /// buffers, the price of keeping a flood of messages within a small multiple of its bound.
    static constexpr std::size_t kLeastPressure = 4 << 20;
    static constexpr std::size_t kMostPressure = 16 << 20;

    /// `require`, `dofile`, `loadfile` and `RunFile` read through the loader, and through nothing else.
    explicit ScriptMachine(std::shared_ptr<ScriptLoader> loader);
    ScriptMachine(const ScriptMachine&) = delete;
    ScriptMachine& operator=(const ScriptMachine&) = delete;
    ~ScriptMachine();

    /// Opens "lpeg", "pb" and "struct", for `require` and as globals.
    void OpenStandardModules();
    /// Opens "cjson", likewise, and "cjson.safe".
    void OpenJson();
    /// Gives the scripts everything that has been declared to the `Binder`.
    void Bind();

    /// Runs a script of the loader's, and answers whether it ran to its end. A failure is logged.
    bool RunFile(std::string_view fileName);
    /// Source code as a function; `name` stands for it in messages. A syntax error is thrown as a `ScriptError`.
    ScriptFunction Compile(std::string_view source, std::string_view name);

    /// The function with a global name, or at a dotted path such as "Bag.Open"; none when there is no such function.
    ScriptFunction Find(std::string_view name);

    /// Finds a function and calls it as `ScriptFunction::Call` does, without making a handle. A name that leads to no
    /// function is noted in the `ScriptLog`.
    template <class... Arguments>
    bool Call(std::string_view name, const Arguments&... arguments) {
        const detail::Visit visit(state_);
        if (!PushFunction(visit, name)) return NoteMissing(name);
        (Conversion<Arguments>::Push(visit.Lua(), arguments), ...);
        return visit.Call(0);
    }

    template <class T>
    void SetGlobal(std::string_view name, const T& value) {
        const detail::Visit visit(state_);
        Conversion<std::string_view>::Push(visit.Lua(), name);
        Conversion<T>::Push(visit.Lua(), value);
        lua_rawset(visit.Lua(), LUA_GLOBALSINDEX);
    }

    /// A full collection, which also lets go of what dropped handles held.
    void Collect();

    /// Whether native code may call the scripts now: a call is refused once they nest `kMaxDepth` deep. So a caller
    /// that is to hand something to a script can tell, before it lets go of it, whether the script would get it.
    static bool CanCallDeeper();

private:
    static bool PushFunction(const detail::Visit& visit, std::string_view name);
    static bool NoteMissing(std::string_view name);
    void OpenModule(const char* name, lua_CFunction open);

    detail::MachineState* state_;
    Connection collecting_;
    Connection sweeping_;
};

}  // namespace engine
