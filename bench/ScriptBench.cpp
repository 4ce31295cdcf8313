/*
 * Measures the script host against the same work written by hand with the Lua C API: calling a
 * bound function, using a bound object, and calling a Lua function by its name. A last row
 * measures how far the peak of memory grows over many restarts of the host. StartScripts has to
 * come first in each, since the compiled loops and the bare Lua state belong to the machine that
 * it returns.
 */
#include <map>
#include <memory>
#include <new>

#include "Benchmark.h"
#include "app/scripting/LuaClientOVN.h"
#include "app/scripting/LuaLoadFileOVN.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/script/binding/Binder.h"

namespace orvane::bench {
namespace {

using namespace engine;

// The frame callback adds 0, so it does work without disturbing the count that the call-by-name
// row checks. The table, the object and the waiting coroutine are there so that each restart has
// something to let go.
constexpr std::string_view kMain = R"lua(
function Main()
    Bag = {count = 0, items = {}}
    for index = 1, 1000 do Bag.items[index] = {name = "item" .. index} end
    function Bag.Add(count) Bag.count = Bag.count + count end
    Bag.object = SceneObject("Bag")
    Looper.OnFrame(function() Bag.Add(0) end)
    coroutine.start(function() coroutine.waitSeconds(100) end)
end
function DisposeGame() Bag.object:Destroy() end
)lua";

class Loader final : public LuaLoadFileOVN {
    std::optional<std::string> ReadFile(const std::string& fileName) override {
        // Any other file is an empty chunk, which loads and does nothing.
        return std::string(fileName == "Main.lua" ? kMain : "");
    }
};

ScriptMachine& StartScripts() {
    LuaLoadFileOVN::SetInstance(std::make_shared<Loader>());
    return SceneObject::Create("Scripts")->Add<LuaClientOVN>()->luaState();
}

/// The baselines run in the host's own machine, so that both sides have the same tables and the same compiler.
lua_State* BareLua(ScriptMachine& machine) {
    // Static, because a lambda without captures can still reach it, and only such a lambda
    // converts to a lua_CFunction.
    static lua_State* found = nullptr;
    const lua_CFunction reveal = [](lua_State* lua) {
        found = lua;
        return 0;
    };
    // The chunk calls its first argument, and Lua hands the running state to the C function.
    machine.Compile("(...)()", "reveal").Call(reveal);
    return found;
}

/// Each side compiles the loop for itself, so that neither runs on the other's traces.
Work Loop(ScriptMachine& machine, std::string_view source, std::string_view subject) {
    // Compiled here, before the first turn, so that the turns time only the run.
    return [loop = machine.Compile(Format(source, subject), subject)] { Require(loop.Call(), "the loop runs"); };
}

double Add(double a, double b) {
    return a + b;
}

int AddByHand(lua_State* lua) {
    lua_pushnumber(lua, luaL_checknumber(lua, 1) + luaL_checknumber(lua, 2));
    return 1;
}

double MeasureScriptCall() {
    Binder::Instance().Table("Bound").Static<&Add>("Add");
    ScriptMachine& machine = StartScripts();
    // A table with a function in it, like the bound one, so that both loops do the same lookup.
    machine.SetGlobal("ByHand", std::map<std::string, lua_CFunction>{{"Add", &AddByHand}});
    constexpr std::string_view kLoop =
        "local sum = 0 for i = 1, 100000 do sum = {0}.Add(sum, 1) end assert(sum == 100000)";
    return RatioInTurns(Loop(machine, kLoop, "Bound"), Loop(machine, kLoop, "ByHand"), 101);
}

SceneObject& CheckObject(lua_State* lua) {
    // The userdata holds an id, not a pointer, so that a destroyed object becomes a Lua error. The
    // cast below holds because SetObjectByHand only stores ids of scene objects. luaL_error does
    // not return.
    Object* object = Object::Find(*static_cast<ObjectId*>(luaL_checkudata(lua, 1, "ByHand")));
    if (!object) luaL_error(lua, "the object is destroyed");
    return static_cast<SceneObject&>(*object);
}

int SetActiveByHand(lua_State* lua) {
    luaL_checktype(lua, 2, LUA_TBOOLEAN);
    CheckObject(lua).SetActive(lua_toboolean(lua, 2) != 0);
    return 0;
}

// Looks for a method in the table kept as the first upvalue, then for the one property, `layer`.
// For any other key the nil from the lookup stays on top and is the result.
int IndexByHand(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(1));
    if (lua_isnil(lua, -1) && std::string_view(luaL_checkstring(lua, 2)) == "layer") {
        lua_pushinteger(lua, CheckObject(lua).Layer());
    }
    return 1;
}

void SetObjectByHand(lua_State* lua, const char* name, const SceneObject& object) {
    new (lua_newuserdata(lua, sizeof(ObjectId))) ObjectId(object.Id());
    luaL_newmetatable(lua, "ByHand");
    lua_newtable(lua);
    lua_pushcfunction(lua, &SetActiveByHand);
    lua_setfield(lua, -2, "SetActive");
    // Takes the method table off the stack as its upvalue, which leaves the metatable on top for
    // __index.
    lua_pushcclosure(lua, &IndexByHand, 1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, name);
}

double MeasureScriptMethod() {
    ScriptMachine& machine = StartScripts();
    const Ref<SceneObject> object = SceneObject::Create("Hero");
    // With layer 1, the 30,000 reads in the loop add up to the 30,000 that it asserts.
    object->SetLayer(1);
    machine.SetGlobal("bound", object);
    SetObjectByHand(BareLua(machine), "byHand", *object);
    constexpr std::string_view kLoop =
        "local object, sum = {0}, 0\n"
        "for i = 1, 30000 do object:SetActive(true); sum = sum + object.layer end assert(sum == 30000)";
    return RatioInTurns(Loop(machine, kLoop, "bound"), Loop(machine, kLoop, "byHand"), 101);
}

// `handler` is the stack index of the error handler. Whatever is above it is dropped at the end,
// including an error message. If Bag or its Add is missing, nothing is called.
void CallByHand(lua_State* lua, int handler, int count) {
    lua_getglobal(lua, "Bag");
    if (lua_istable(lua, -1)) lua_getfield(lua, -1, "Add");
    if (lua_isfunction(lua, -1)) {
        lua_pushinteger(lua, count);
        for (int argument = 2; argument <= 9; ++argument) lua_pushnil(lua);
        lua_pcall(lua, 9, 0, handler);
    }
    lua_settop(lua, handler);
}

double MeasureCallByName() {
    constexpr int kCalls = 30'000;
    constexpr int kTurns = 101;
    ScriptMachine& machine = StartScripts();
    lua_State* lua = BareLua(machine);
    lua_getglobal(lua, "debug");
    lua_getfield(lua, -1, "traceback");
    // The traceback function stays at this index for all the turns, as CallByHand cuts the stack
    // back to it and no further.
    const int handler = lua_gettop(lua);

    const double ratio = RatioInTurns(
        [] {
            for (int call = 0; call < kCalls; ++call) LuaClientOVN::CallLuaFunction("Bag.Add", 1);
        },
        [&] {
            for (int call = 0; call < kCalls; ++call) CallByHand(lua, handler, 1);
        },
        kTurns);
    // Both sides add to the same count, and each has one untimed turn more: 2 * 30,000 * 102 =
    // 6,120,000.
    Require(machine.Compile("return Bag.count", "count").CallFor<int>() == 2 * kCalls * (kTurns + 1),
            "every call arrives");
    return ratio;
}

void Restart(int count) {
    while (count-- > 0) {
        // Taken before the client is destroyed, since the client is the way to its object.
        SceneObject& shell = LuaClientOVN::Instance()->Owner();
        LuaClientOVN::Instance()->DestroyNow();
        FrameLoop::RunFrame();
        shell.Add<LuaClientOVN>();
        FrameLoop::RunFrame();
    }
}

double MeasureRestartMemory() {
    StartScripts();
    // Brings the peak up to what the first restarts need, so that only growth is measured. At the
    // bound of 2 MiB, the other 990 may add about 2 KiB each.
    Restart(10);
    const double before = PeakMemory();
    Restart(990);
    return PeakMemory() - before;
}

const Benchmark kScriptCall("script-call", 1.25, &MeasureScriptCall);
const Benchmark kScriptMethod("script-method", 1.25, &MeasureScriptMethod);
const Benchmark kCallByName("call-by-name", 1.5, &MeasureCallByName);
const Benchmark kRestartMemory("restart-memory", 2, &MeasureRestartMemory, Benchmark::Unit::Mebibytes);

}  // namespace
}  // namespace orvane::bench
