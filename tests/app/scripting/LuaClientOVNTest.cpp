/*
 * Starts and stops the script host around small Main.lua texts and reads what they print. The
 * hooks in kHooks print a line for stages of the host's life, so the order of TakeLines() is the
 * order of those stages. Scripts also get a `Host` table with start, stop and level calls, which
 * lets them end or replace the host they are running in.
 */
#include "app/scripting/LuaClientOVN.h"
#include "engine/content/Levels.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/script/ScriptLog.h"
#include "engine/script/binding/Binder.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

// `Farewell` is optional: without it the line reads "dispose\tnil", and with it a script gets to
// run code in the middle of the teardown.
constexpr std::string_view kHooks = R"(
    function DisposeGame() print('dispose', Farewell and Farewell()) end
    function OnApplicationQuit() print('quit') end
    function OnLevelWasLoaded(index) print('level', index) end)";

class LuaClientOVNTest : public ScriptTest {
protected:
    LuaClientOVNTest() {
        ScriptLog::SetEnabled(false);
        Binder::Instance()
            .Table("Host")
            .Static("Start", &StartScripts)
            .Static("Stop", &StopScripts)
            .Static("Load", [](std::string_view level) { Levels::Load(level); });
        AddResource("Scenes/Boot.level", R"({"name": "Root"})");
        AddScript("Common/Global.lua", std::string(kHooks));
    }

    // Stops the running host first and discards its parting lines, so that what is read afterwards
    // comes from the new Main.lua. The text must be in place before the start, which runs it.
    void StartWith(std::string main) {
        StopScripts();
        TakeLines();
        AddScript("Main.lua", std::move(main));
        StartScripts();
    }
};

TEST_F(LuaClientOVNTest, RunsTheScriptsAndTearsThemDownOnce) {
    // The first print runs while Main.lua loads and already finds DisposeGame, so
    // Common/Global.lua has run by then.
    StartWith("print(type(DisposeGame)) function Main(debug) print('main', type(debug)) Host.Load('Boot') end");
    EXPECT_THAT(TakeLines(), ElementsAre("function", "main\tboolean")) << "levels are heard only after Main";

    Levels::Load("Boot");
    FrameLoop::Shutdown();
    EXPECT_THAT(TakeLines(), ElementsAre("level\t0", "dispose\tnil", "quit"));
    EXPECT_EQ(LuaClientOVN::Instance(), nullptr);
}

TEST_F(LuaClientOVNTest, CallsByNameWithNineArgumentsOrNotAtAll) {
    StartWith("Net = {DataIn = function(...) print(select('#', ...), ...) end} function Main() end");
    // The arguments are filled up with nil to nine, and a nil in the middle keeps its place. A
    // path whose table or function is missing is passed over silently.
    LuaClientOVN::CallLuaFunction("Net.DataIn", 7, nullptr, "text");
    LuaClientOVN::CallLuaFunction("Net.Missing");
    LuaClientOVN::CallLuaFunction("Missing.DataIn");
    EXPECT_THAT(TakeLines(), ElementsAre("9\t7\tnil\ttext\tnil\tnil\tnil\tnil\tnil\tnil"));

    StopScripts();
    TakeLines();
    LuaClientOVN::CallLuaFunction("Net.DataIn");
    Levels::Load("Boot");
    EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(LuaClientOVNTest, AScriptMayTearItsHostDownFromAnywhere) {
    // The host is stopped in turn while Main.lua loads, in Main, in a frame callback, in a
    // coroutine, and within the teardown itself. Two frames let the delayed ones run, and each
    // case must print the parting lines just once.
    for (const char* main : {
             "Host.Stop() function Main() error('too late') end",
             "function Main() Host.Stop() end",
             "function Main() Looper.OnFrame(function() Host.Stop() end) end",
             "function Main() coroutine.start(function() coroutine.waitFrames() Host.Stop() end) end",
             "function Main() function Farewell() Host.Stop() return nil end Host.Stop() end",
         }) {
        StartWith(main);
        RunFrames(2);
        EXPECT_THAT(TakeLines(), ElementsAre("dispose\tnil", "quit")) << main;
        EXPECT_EQ(LuaClientOVN::Instance(), nullptr) << main;
        EXPECT_THAT(SceneObject::Find("Scripts")->Components(), IsEmpty()) << main;
    }
}

TEST_F(LuaClientOVNTest, ANewHostFirstTearsTheLiveOneDown) {
    StartWith("function Main() print('main') end");
    // The chunk goes on in its old state after the host was replaced, so it still prints true,
    // while the new state knows no `old`.
    Run("old = true; Host.Start(); print(old)");
    EXPECT_THAT(TakeLines(), ElementsAre("main", "dispose\tnil", "quit", "main", "true"));
    EXPECT_TRUE(Eval<bool>("old == nil"));
}

TEST_F(LuaClientOVNTest, ScriptsThatKeepStartingThemselvesComeToAnEnd) {
    // Each new host would load the same Main.lua and start another on its way out, so a start
    // during the teardown is refused with an error.
    StartWith("function Main() end function Farewell() Host.Start() end");
    StopScripts();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("while they are being torn down")));
    EXPECT_EQ(LuaClientOVN::Instance(), nullptr);

    // Here each Main starts the next host before it returns, and a limit on the nesting breaks the
    // chain.
    StartWith("function Main() Host.Start() end");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("nest too deeply")));
}

}  // namespace
}  // namespace orvane::test
