/*
 * Exercises the Lua host from C++: loading scripts, logging errors, looking up names, and the
 * lifetime of handles and of the machine itself. Scripts reach back into C++ through the Native
 * table, whose Call runs a Lua function from native code and whose Stop shuts the host down in the
 * middle of a call. Handles such as ScriptFunction and ScriptValue are then checked after
 * collection, after a restart and from a second thread.
 */
#include <thread>
#include <unordered_set>

#include "engine/core/Memory.h"
#include "engine/script/ScriptMachine.h"
#include "engine/script/binding/Binder.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class ScriptMachineTest : public ScriptTest {
protected:
    // Call hands back the success flag of ScriptFunction::Call, so a script sees false when the
    // function raised an error. Bind comes after the table is described, so that scripts can find
    // it.
    ScriptMachineTest() {
        Binder::Instance()
            .Table("Native")
            .Static("Call", [](const ScriptFunction& function) { return function.Call(); })
            .Static("Stop", &StopScripts);
        Machine().Bind();
    }
};

using ScriptHandleThreads = ScriptTest;

TEST_F(ScriptMachineTest, ScriptsComeThroughTheLoaderAlone) {
    // The source starts with a UTF-8 byte order mark, which the loader has to skip. It counts its
    // own runs: require caches the first result and dofile runs the file again, so loads ends at
    // 2.
    AddScript("UI/Bag.lua", "\xEF\xBB\xBFloads = (loads or 0) + 1 return 'bag'");
    AddScript("Broken.lua", "\nlocal = 1");

    EXPECT_EQ(Eval<std::string>("require 'UI.Bag' .. require 'UI.Bag' .. dofile 'UI/Bag.lua' .. loads"), "bagbagbag2");
    EXPECT_THAT(ErrorOf("require 'Broken'"), HasSubstr("Broken.lua:2:"));
    // The message names the script path and lists no shared libraries, so the search does not fall
    // back on native modules.
    EXPECT_THAT(ErrorOf("require 'UI.Shop'"), AllOf(HasSubstr("no script 'UI/Shop.lua'"), Not(HasSubstr(".so"))));
    EXPECT_THAT(Eval<std::string>("select(2, loadfile 'Shop')"), HasSubstr("Shop.lua"));
    EXPECT_TRUE(Eval<bool>("jit.status()"));
}

// The text {0} must come out as it is and not be taken for a placeholder by the logger. TakeLines
// first drops what was written earlier.
TEST_F(ScriptMachineTest, PrintWritesOnePlainLine) {
    TakeLines();
    Run("print('{0}', 1.5, nil, true, Vector2(1, 2))");
    EXPECT_THAT(TakeLines(), ElementsAre("{0}\t1.5\tnil\ttrue\t(1, 2)"));
}

TEST_F(ScriptMachineTest, AnErrorUnderANativeCallIsLoggedWithItsTraceback) {
    std::string trace;
    // The listener writes to trace, which is declared first and so outlives the connection.
    const Connection listening = Log::Listen([&](const LogMessage& message) { trace = message.stackTrace; });
    Run("function Inner() error('boom') end\nfunction Outer() Inner() end");

    EXPECT_FALSE(Eval<bool>("Native.Call(Outer)"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test:1: boom")));
    EXPECT_THAT(trace, AllOf(HasSubstr("Inner"), HasSubstr("test:2")));

    // Awkward failures: no error value, a table, a value whose __tostring itself raises, a yield
    // across the native call, and a stack overflow. Adding 1 to the result of deep keeps it from
    // being a tail call, which would loop without using up the stack. Each has to yield false and
    // exactly one logged error.
    for (const char* body : {"error()", "error({})", "error(setmetatable({}, {__tostring = error}))",
                             "coroutine.yield()", "local function deep() return 1 + deep() end deep()"}) {
        EXPECT_FALSE(Eval<bool>(Format("Native.Call(function() {0} end)", body))) << body;
        EXPECT_EQ(TakeErrors().size(), 1U) << body;
    }
}

// Each level passes through C++ as well as Lua. Many calls unwind, yet one error is logged.
TEST_F(ScriptMachineTest, EndlessRecursionThroughNativeCodeIsAnError) {
    Run("function Again() Native.Call(Again) end Again()");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nest too deeply")));
}

TEST_F(ScriptMachineTest, AHandleOutlivesItsCoroutineButNotItsMachine) {
    // A static can be used in the lambda below without a capture.
    static ScriptFunction kept;
    Binder::Instance().Table("Native").Static("Keep", [](ScriptFunction function) { kept = std::move(function); });
    Machine().Bind();
    // The kept closure is created inside a coroutine that then ends and can be collected. The
    // handle must still reach the closure and its upvalue n, giving 20 + 1 = 21.
    Run("coroutine.wrap(function() local n = 20; Native.Keep(function(m) return n + m end); Native.Call(print) end)()");
    CollectGarbage();
    EXPECT_EQ(kept.CallFor<int>(1), 21);

    const auto table = Eval<ScriptValue>("{}");
    // Starting the scripts anew replaces the machine, so handles of the old one go dead: a call
    // returns false, and they arrive as nil in the new machine, which leaves the list empty.
    StartScripts();
    EXPECT_FALSE(kept.IsAlive());
    EXPECT_FALSE(kept.Call(1));
    SetGlobal("old", std::vector{ScriptValue::Of(kept), table});
    EXPECT_TRUE(Eval<bool>("next(old) == nil"));
}

TEST_F(ScriptMachineTest, AMachineDisposedInsideItsOwnCallClosesWhenThatReturns) {
    // The proxy's finaliser prints when the machine closes, which makes the moment of closing
    // visible in the log.
    Run("keep = newproxy(true); getmetatable(keep).__gc = function() print('closed') end");
    const auto inner = Eval<ScriptFunction>("function() Native.Stop(); print(SceneObject('late').name) end");
    SetGlobal("inner", inner);
    TakeLines();

    // The first call stops the host from within a coroutine, and inner can still create an object
    // and print late. The second call is refused and prints false. Closing waits until the outer
    // call has returned, and then the finaliser prints closed.
    Run("coroutine.wrap(Native.Call)(inner); print(Native.Call(inner))");
    EXPECT_THAT(TakeLines(), testing::IsSupersetOf({"late", "false", "closed"}));
    EXPECT_FALSE(inner.IsAlive());
}

TEST_F(ScriptMachineTest, NamesAreFollowedThroughMetatablesWithoutErrors) {
    // Reading an undeclared global raises an error from here on, so a lookup of Shop must absorb
    // that and report failure. The value opened is set beforehand and can be read without reaching
    // the raising __index.
    Run("Base = {Open = function() opened = true end}; UI = {Bag = setmetatable({}, {__index = Base}), count = 1}\n"
        "opened = false; setmetatable(_G, {__index = function(_, name) error('undeclared ' .. name) end})");
    // These are empty names and parts, an undeclared global, a table that cannot be called, a
    // number in the middle of a path and a missing member. Each gives false.
    for (const char* name : {"", ".", "Shop.Open", "UI", "UI.count.Open", "UI.Bag.Close", "UI..Bag"}) {
        EXPECT_FALSE(Machine().Call(name)) << name;
    }
    EXPECT_TRUE(Machine().Call("UI.Bag.Open"));
    EXPECT_TRUE(Eval<bool>("opened"));
    EXPECT_TRUE(Machine().Find("UI.Bag.Open") == Machine().Find("Base.Open"));
}

TEST_F(ScriptMachineTest, ValuesAreEqualAsInLua) {
    const auto object = SceneObject::Create("Hero");
    Run("one, two = {5}, {5}");
    // Nine entries fall into five values: table one, table two, the number 1, the string 1 and the
    // Hero object. Tables compare by identity although both hold 5. The set also needs equal
    // values to hash alike, whether they came from Lua or from C++.
    const std::unordered_set<ScriptValue> values{Eval<ScriptValue>("one"),
                                                 Eval<ScriptValue>("one"),
                                                 Eval<ScriptValue>("two"),
                                                 Eval<ScriptValue>("1"),
                                                 1,
                                                 "1",
                                                 Eval<ScriptValue>("SceneObject.Find('Hero')"),
                                                 ScriptValue::Of(object),
                                                 ScriptValue::Of(object.Get())};
    EXPECT_EQ(values.size(), 5U);
    EXPECT_EQ(Eval<ScriptValue>("one").At(1).As<int>(), 5);
    EXPECT_EQ(Eval<ScriptValue>("one").As<std::string>(), std::nullopt);
    EXPECT_EQ(ScriptValue::Of(object).ToString(), "SceneObject: Hero");
}

TEST_F(ScriptHandleThreads, HandlesDroppedOnAnotherThreadReleaseTheirValues) {
    // The weak keys let held show which tables are still alive. Each closure from Make keeps its
    // own t, and each handle keeps its closure.
    Run("held = setmetatable({}, {__mode = 'k'})\n"
        "function Make() local t = {}; held[t] = true; return function() return t end end");
    const ScriptFunction make = Machine().Find("Make");
    std::vector<ScriptFunction> handles;
    handles.reserve(200);
    for (int count = 0; count < 200; ++count) handles.push_back(*make.CallFor<ScriptFunction>());
    {
        // While this thread runs, it alone touches the vector. It also copies each handle before
        // dropping it, so copies are made and released here while the main thread creates and
        // drops handles of its own. The jthread joins at the end of the block, before the
        // collection below.
        const std::jthread dropping([&] {
            while (!handles.empty() && ScriptFunction(handles.back())) handles.pop_back();
        });
        for (int count = 0; count < 200; ++count) make.CallFor<ScriptFunction>();
    }
    CollectGarbage();
    EXPECT_TRUE(Eval<bool>("next(held) == nil"));
}

}  // namespace
}  // namespace orvane::test
