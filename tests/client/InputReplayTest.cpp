/*
 * Feeds recorded input to the engine in two ways: to a replay object inside the test, with frames
 * run one by one, and to the client program in a process of its own. The first kind looks at the
 * input and application state after each frame. The second can judge only by exit status, error
 * output and the saved picture. Replay files are written to the scratch folder as JSON.
 */
#include <cstdlib>

#include "client/InputReplay.h"
#include "engine/core/Files.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Input.h"
#include "engine/graphics/materials/Image.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace orvane::test {
namespace {

using namespace engine;

class InputReplayTest : public EngineTest {
protected:
    // Each call overwrites the same file, so a replay has to be made from it before the next call.
    std::filesystem::path FileOf(std::string_view json) const {
        ReplaceFile(Scratch() / "replay.json", json);
        return Scratch() / "replay.json";
    }
};

TEST_F(InputReplayTest, EntriesComeInTheirFramesAndPausedFramesCount) {
    // The text has no frame of its own and is expected in frame 3, right after the tap in 2. The
    // resume in frame 6 already counts for that frame, so only 4 and 5 are seen as paused.
    const InputReplay replay(FileOf(R"([{"frame": 2, "tap": [5, 6]}, {"text": "好"}, {"frame": 4, "pause": true},
        {"frame": 6, "resume": true}, {"frame": 7, "key": "Escape"}, {"frame": 9, "quit": 3}])"));
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 9; ++frame) {
        RunFrames();
        const auto note = [&](bool happened, std::string_view what) {
            if (happened) seen.push_back(Format("{0} {1}", frame, what));
        };
        note(Input::WasPressed(MouseButton::Left) && Input::MousePosition() == Vector2(5, 6), "press");
        note(Input::TypedText() == "好", "text");
        note(Application::IsPaused(), "paused");
        note(Input::WasPressed(Key::Escape), "key");
        note(Application::QuitStatus() == 3, "quit");
    }
    EXPECT_THAT(seen, ElementsAre("2 press", "3 text", "4 paused", "5 paused", "7 key", "9 quit"));
}

TEST_F(InputReplayTest, FramesCountAnewFromAnAwaitedLineEvenOneThatCameEarly) {
    const InputReplay replay(
        FileOf(R"([{"waitFor": "one"}, {"frame": 3, "waitFor": "two"}, {"frame": 2, "quit": 0}])"));
    // This holds "two" while "one" is still awaited, so the five frames below must not bring the
    // quit any nearer.
    Log::Plain("two comes too soon");
    RunFrames(5);
    Log::Plain("step one");
    // Logged before its entry is due in frame 3, yet it has to count. Three more frames are not
    // enough for the quit, and the fourth brings it.
    Log::Plain("step two");
    RunFrames(3);
    EXPECT_FALSE(Application::QuitStatus());
    RunFrames();
    EXPECT_TRUE(Application::QuitStatus());
}

TEST_F(InputReplayTest, AnUnusableFileIsRefusedWithThePlace) {
    // Each pair is a file and a part of the expected message: an unknown key, a tap with one
    // coordinate, an unknown key name, a frame without an action, and frames that run backwards.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"tapp": [1, 2]}])", "tapp"},
        {R"([{"tap": [1]}])", "tap"},
        {R"([{"key": "Hyper"}])", "no such key"},
        {R"([{"frame": 3}])", "one action"},
        {R"([{"frame": 3, "quit": 0}, {"frame": 2, "quit": 0}])", "earlier"},
    };
    for (const auto& [json, problem] : cases) {
        const std::filesystem::path file = FileOf(json);
        EXPECT_THAT([&] { InputReplay{file}; },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr("replay.json"), HasSubstr(problem))));
    }
}

class ClientDisplayTest : public InputReplayTest {
protected:
    ClientDisplayTest() {
        // The camera fills only half of the height with its colour, so the picture shows whether
        // the viewport was kept.
        AddResource("Scenes/Boot.level", R"({"name": "Eye", "components": [
            {"type": "Camera", "backgroundColor": "#336699", "viewport": [0, 0, 1, 0.5]}]})");
    }

    Process Start(std::vector<std::string> arguments) const {
        // The fixed step makes runs repeatable, and the frame limit ends one whose quit never
        // comes.
        arguments.insert(arguments.end(), {"--app", App(), "--data", DataFolder(), "--step", "0.1", "--frames", "50"});
        return {"orvane", std::move(arguments)};
    }
};

TEST_F(ClientDisplayTest, AHeadlessRunReplaysItsInputAndSavesItsLastFrame) {
    const std::filesystem::path shot = Scratch() / "last.png";
    Process client = Start(
        {"--headless", "--size", "40x30", "--screenshot", shot, "--input", FileOf(R"([{"frame": 2, "quit": 7}])")});
    // A status of 7 can only come from the replayed quit. Without it there may be no picture to
    // decode, so the test stops here.
    ASSERT_EQ(client.Wait(), 7) << client.Errors();
    EXPECT_EQ(client.Errors(), "");

    const Image picture = Image::Decode(ReadFile(shot));
    ASSERT_EQ(picture.Width(), 40);
    // Half of 30 rows is 15: rows 0 to 14 have the camera's colour and row 15 is the first black
    // one. The last column shows that the full width is covered.
    EXPECT_EQ(picture.At(39, 14), (Pixel{0x33, 0x66, 0x99, 0xFF}));
    EXPECT_EQ(picture.At(39, 15), Pixel::From(kBlack));
}

TEST_F(ClientDisplayTest, WhatCannotBeShownIsSaidInOneLine) {
    const auto expectRefusal = [&](std::vector<std::string> arguments, const char* problem) {
        Process client = Start(std::move(arguments));
        EXPECT_EQ(client.Wait(), 2);
        // The expression has to match the whole output, and its single line break at the end rules
        // out a second line.
        EXPECT_THAT(client.Errors(), testing::MatchesRegex(Format("orvane: [^\n]*{0}[^\n]*\n", problem)));
    };
    expectRefusal({"--headless", "--size", "40"}, "--size");
    // Read as a width of 0 and a height of 30, not as a hexadecimal number.
    expectRefusal({"--headless", "--size", "0x30"}, "each side");

    // The client inherits this environment. Without these it finds no window system and has to
    // point to the headless mode.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    expectRefusal({}, "--headless");
    // Points the EGL loader to a driver list that does not exist, so even a headless start finds
    // nothing to draw with.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/no/such/driver.json", 1);
    expectRefusal({"--headless"}, "no graphics driver");
}

}  // namespace
}  // namespace orvane::test
