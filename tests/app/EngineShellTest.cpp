/*
 * Tests the game's shell from outside, through a boot level and a small Lua script that notes what
 * happens and in which frame. The tests step the frames by hand and compare the notes, the log
 * lines and the error log file with what they expect. They cover start and restart, delayed calls,
 * application events, error capture and the register of tick objects.
 */
#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "app/ticks/Timer.h"
#include "engine/content/Levels.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Screen.h"
#include "engine/core/objects/World.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using engine::Application;
using engine::LogKind;

class EngineShellTest : public ScriptTest {
protected:
    // Leaves the shell loaded but not started, so that a test can look at the time before
    // `StartUp`. The script notes `Main` only when its argument is true, which is how `debugFlg`
    // shows in the notes.
    EngineShellTest() {
        AddResource("Scenes/Boot.level", R"({"name": "Root", "components": [
            {"type": "GameConfig", "debugFlg": true}, {"type": "Engine"}]})");
        AddScript("Main.lua", R"(function Note(what) print('> ' .. tostring(what) .. ' ' .. Clock.frame) end
                                 function Main(debug) shell = Engine.instance Note(debug and 'Main') end
                                 function DisposeGame() Note('DisposeGame') end)");
        engine::Levels::Load("Boot");
    }

    /// What the scripts have noted since the last call, each with its frame.
    std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        for (const std::string& line : TakeLines()) {
            // Other log lines are taken and dropped here, so they are gone for a later
            // `TakeLines`.
            if (line.starts_with("> ")) notes.push_back(line.substr(2));
        }
        return notes;
    }

    void Start() {
        Engine::instance()->StartUp();
        // The lines of the start, the note of `Main` among them, are dropped, so a test sees only
        // what follows.
        TakeLines();
    }

    static void Write(LogKind kind, const std::string& text, const std::string& trace) {
        engine::Log::Write({kind, text, trace});
    }

    /// The error log, with "T" for each time.
    std::string ErrorLog() {
        TakeErrors();
        const std::string log = engine::ReadFile(DataFolder() / "assets/errorLog.txt");
        SetGlobal("log", log);
        // The outer parentheses keep only the first result of `gsub`, the text, and drop the count
        // of replacements.
        return Eval<std::string>(R"((log:gsub('%d%d%d%d%-%d%d%-%d%d_%d%d%-%d%d%-%d%d:\t', 'T')))");
    }
};

TEST_F(EngineShellTest, NothingIsTickedBeforeTheStartOrDuringTheTwoFramesOfARestart) {
    Timer timer(0, 0);
    timer.timerHandler = [](float /*delta*/) { Run("Note('tick')"); };
    RunFrames();
    Engine::instance()->StartUp();
    RunFrames();
    // Both calls come after the tick of frame 2. The scripts are disposed of in frame 3 and
    // started anew in frame 4, both without a tick, and the second call adds no further round.
    Run("shell:ReStartGame() shell:ReStartGame()");
    RunFrames(3);

    EXPECT_THAT(Notes(), ElementsAre("Main 1", "tick 2", "DisposeGame 3", "Main 4", "tick 5"));
}

TEST_F(EngineShellTest, TheFirstFrameSetsUpTheDeviceOnce) {
    // The preference is set before the start, and the lines below expect the flag itself to be
    // False while the stored number is still 2.
    engine::Preferences::SetInt("NeedDebugGameFlow", 2);
    Start();
    RunFrames(3);
    const std::vector<std::string> lines = TakeLines();
    // `Start` has dropped the earlier lines, so this one comes from the frames, and only once in
    // three of them.
    EXPECT_THAT(lines, Contains("Phone: the SDK is ready").Times(1));
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"Engine.m_NeedDebugGameFlow=False", "inside Engine.m_NeedDebugGameFlow=2"}));
    EXPECT_FALSE(engine::Screen::MaySleep());

    Run("Engine.NeedDebugGameFlow = true  Engine.DebugGameFlow('{1} {0} {2} {x}', 1.5, true)");
    EXPECT_EQ(engine::Preferences::GetInt("NeedDebugGameFlow"), 1);
    // "{1}" and "{0}" pick the arguments by place; "{2}" has no argument and "{x}" is no number,
    // so both stay as written.
    EXPECT_THAT(TakeLines(), ElementsAre("True 1.5 {2} {x}"));
}

TEST_F(EngineShellTest, DoAfterTakesWholeNumbersAsFramesAndOthersAsSeconds) {
    Start();
    Run(R"(for _, after in ipairs{0, -1, 2, 0.125} do shell:DoAfter(after, function() Note(after) end) end
           shell:DoAfter(1, nil))");
    // Zero and a negative number run within the call itself, still in frame 0, and the missing
    // function leaves no note.
    EXPECT_THAT(Notes(), ElementsAre("0 0", "-1 0"));
    RunFrames(5);
    // The 2 means the second frame from now. The 0.125 is taken as seconds, which the fourth frame
    // reaches.
    EXPECT_THAT(Notes(), ElementsAre("2 2", "0.125 4"));
}

TEST_F(EngineShellTest, PauseFocusAndQuitReachTheScriptsBeforeTheDelegates) {
    Start();
    Engine::instance()->AddPauseDelegate([] { Run("Note('paused')"); });
    Engine::instance()->AddResumeDelegate([] { Run("Note('resumed')"); });
    // The focus callback removes itself while it runs, so the shell must cope with that, and the
    // later gain of focus leaves no note.
    Run(R"(shell:SetPauseCallback(Note)
           shell:SetFocusCallback(function(focused) shell:SetFocusCallback(nil) Note(focused) end)
           shell:SetQuitCallback(function() Note(Engine.isQuitting and 'quit') end))");
    for (const bool on : {true, false}) Application::SetPaused(on);
    for (const bool on : {false, true}) Application::SetFocused(on);
    engine::World::AnnounceQuit();

    // The first two booleans are the pause callback's, each ahead of its delegate; the last
    // "false" is the loss of focus. `isQuitting` must already be set when the quit callback runs,
    // or its note would not read "quit".
    EXPECT_THAT(Notes(),
                ElementsAre("true 0", "paused 0", "false 0", "resumed 0", "false 0", "quit 0", "DisposeGame 0"));
}

TEST_F(EngineShellTest, ALaterLevelKeepsTheFirstShellAndResetsTheTimeScale) {
    Start();
    const auto first = Engine::instance();
    Run("shell.mTimeScale = 0.5");
    // The level brings a second shell, which must give way to the first.
    ASSERT_TRUE(engine::Levels::Load("Boot"));
    RunFrames();

    EXPECT_THAT(engine::World::FindAll<Engine>(), ElementsAre(first.Get()));
    EXPECT_EQ(Eval<float>("shell.mTimeScale"), 1);
    Write(LogKind::Error, "still ", "captured");
    // A single entry shows that the second load has neither ended the capture nor doubled it.
    EXPECT_EQ(ErrorLog(), "Tstill captured\n");
}

TEST_F(EngineShellTest, OnlyErrorsWithANewStackTraceAreCaptured) {
    Write(LogKind::Error, "before the start", "a");
    Start();
    // The second start must not make errors count twice.
    Start();
    Run("heard = '' function Hear(entry) heard = heard .. entry end Engine.logCallBack:Add(Hear)");
    // This error is not expected in the log, yet the exception below, also without a trace, is: by
    // then the last captured trace is "c", so an empty one is new.
    Write(LogKind::Error, "first, without a trace", "");
    for (const LogKind kind : {LogKind::Warning, LogKind::Assertion, LogKind::Plain}) Write(kind, "mild", "b");
    for (int count = 0; count < 10; ++count) Write(LogKind::Error, "often ", "c");
    Run("Engine.logCallBack:Remove(Hear)");
    Write(LogKind::Exception, "thrown", "");

    EXPECT_EQ(ErrorLog(), "Toften c\nTthrown\n");
    // The handler heard the repeated error once and without a time, and was removed before the
    // exception.
    EXPECT_EQ(Eval<std::string>("heard"), "often c\n");

    engine::World::AnnounceQuit();
    Write(LogKind::Error, "after the quit", "d");
    EXPECT_THAT(engine::ReadFile(DataFolder() / "assets/errorLog.txt"), Not(HasSubstr("after")));
    // The file was read directly this time, without `ErrorLog`, which otherwise takes the errors.
    TakeErrors();
}

TEST_F(EngineShellTest, AFaultyScriptReachesTheErrorLogWithItsPlaceAndTheShellGoesOn) {
    // A script that does not parse, one that fails while loading and one that fails when `Main` is
    // called. The leading line breaks put the faults on the lines the messages name.
    const std::pair<std::string, std::string> faults[] = {
        {"\nfunction Main(", "Main.lua:2: "},
        {"require 'UI.Lost'", "Main.lua:1: module 'UI.Lost' not found"},
        {"function Main()\n\nlocal hero = nil + 1 end", "Main.lua:3: attempt to perform arithmetic"},
    };
    Start();
    for (const auto& [source, message] : faults) {
        AddScript("Main.lua", source);
        // The file gathers errors across restarts, so it is removed to leave only those of this
        // round.
        std::filesystem::remove(DataFolder() / "assets/errorLog.txt");
        Engine::instance()->ReStartGame();
        // One frame disposes of the old scripts and the second loads and starts the new ones.
        RunFrames(2);
        EXPECT_THAT(ErrorLog(), AllOf(HasSubstr(message), HasSubstr("stack traceback:")));
    }
}

TEST_F(EngineShellTest, TheNinthErrorStartsTheBufferAfreshAndTheFileKeepsAll) {
    Start();
    // Each error has a trace of its own, or it would be dropped as a repetition.
    for (char name = '1'; name <= '8'; ++name) Write(LogKind::Error, "e", {name});
    EXPECT_EQ(Eval<std::string>("shell:GetLogError()"), "e1\ne2\ne3\ne4\ne5\ne6\ne7\ne8\n");
    Write(LogKind::Error, "e", "9");
    EXPECT_EQ(Eval<std::string>("shell:GetLogError()"), "8e9\n");
    // Each entry has one time, shown as "T", and the texts hold no other "T", so the count is that
    // of the entries.
    EXPECT_EQ(std::ranges::count(ErrorLog(), 'T'), 9);
}

TEST_F(EngineShellTest, TheRegisterOfTickObjectsWarnsOfMistakesAndStepsNothing) {
    struct : ITickObject {
        // The object stays registered during the single frame between adding and removing, and
        // being stepped then would fail the test.
        void Update() override { ADD_FAILURE(); }
    } object;
    Start();
    RunFrames();
    // The first frame writes lines of its own, which must be gone before the warnings are
    // compared.
    TakeLines();
    for (ITickObject* each : std::vector<ITickObject*>{nullptr, &object, &object})
        Engine::instance()->AddTickObject(each);
    RunFrames();
    for (ITickObject* each : std::vector<ITickObject*>{nullptr, &object, &object})
        Engine::instance()->RemoveTickObject(each);

    // Six calls give four lines, because the first adding and the first removing of the object are
    // correct and silent.
    EXPECT_THAT(TakeLines(), ElementsAre(HasSubstr("add the null"), HasSubstr("twice"), HasSubstr("remove the null"),
                                         HasSubstr("not in list")));
}

}  // namespace
}  // namespace orvane::test
