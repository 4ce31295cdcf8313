/*
 * Drives a real window on a private virtual X server. The server keeps its screen in a file, so a
 * test can count coloured pixels there, while xdotool plays the user who clicks and resizes.
 * Frames must keep running for the window to draw and to notice input, so the checks wait through
 * RunUntil.
 */
#include <csignal>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/frame/Input.h"
#include "engine/core/frame/Screen.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/display/Display.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace orvane::test {
namespace {

using namespace engine;

/// A screen of its own, whose pixels lie in a file.
class DisplayTest : public EngineTest {
protected:
    // The server prints its display number once it is ready, so waiting for that line also
    // prevents connecting too early. SDL must be free to choose X11 here.
    DisplayTest() {
        setenv("DISPLAY", (":" + server_.WaitForLine("").value()).c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
    }
    ~DisplayTest() override {
        server_.Signal(SIGTERM);
        server_.Wait();
    }

    /// Has the window's user do something; answers whether there was such a window.
    static bool User(std::vector<std::string> words) {
        // The search comes first because the commands chained after it act on the window it finds,
        // as %1.
        words.insert(words.begin(), {"search", "--name", "Test window"});
        return Process("/usr/bin/xdotool", std::move(words)).Wait() == 0;
    }

    int OrangePixels() const {
        const std::string screen = ReadFile(frames_ / "Xvfb_screen0");
        // The file stores blue before red, so FF 88 11 appears as 11 88 FF.
        constexpr std::string_view kOrange = "\x11\x88\xFF";
        int count = 0;
        for (std::size_t at = 0; (at = screen.find(kOrange, at)) != std::string::npos; at += kOrange.size()) ++count;
        return count;
    }

    // Must stay before the server, which is given this path when it starts and has to be gone
    // before the folder is.
    TemporaryFolder frames_;
    Process server_{
        "/usr/bin/Xvfb",
        {"-displayfd", "1", "-screen", "0", "400x400x24", "-nolisten", "tcp", "-noreset", "-fbdir", frames_.Path()}};
};

TEST_F(DisplayTest, AWindowShowsThePictureTakesAClickResizesAndCloses) {
    Display::Open({.width = 160, .height = 100, .title = "Test window"});
    SceneObject::Create("Camera")->Add<Camera>()->backgroundColor = Pixel{0xFF, 0x88, 0x11, 0xFF}.AsColor();
    EXPECT_TRUE(RunUntil([&] { return OrangePixels() == 160 * 100; }));

    ASSERT_TRUE(User({"mousemove", "--window", "%1", "30", "10", "click", "--window", "0", "1"}));
    ASSERT_TRUE(RunUntil([] { return Input::WasPressed(MouseButton::Left); }));
    // The click hits pixel (30, 10) from the top left. Positions mean pixel centres and count from
    // the bottom, so y is 100 - 10.5 = 89.5.
    EXPECT_EQ(Input::MousePosition(), Vector2(30.5F, 89.5F));

    ASSERT_TRUE(User({"windowsize", "200", "150"}));
    EXPECT_TRUE(RunUntil([&] { return OrangePixels() == 200 * 150; }));
    EXPECT_EQ(Screen::Size(), Vector2(200, 150));

    FrameLoop::Shutdown();
    EXPECT_FALSE(Display::IsOpen());
    // With no further words this is a bare search, which fails once the window is gone.
    EXPECT_FALSE(User({}));
}

}  // namespace
}  // namespace orvane::test
