/*
 * Drives the GUI with posted touches, typing and wheel turns and checks what its controls return.
 * A panel component runs the test's closure at each GUI callback, so input posted between frames
 * comes back as a return value in a later run. The closures hold locals of the test by reference,
 * so frames must run before the test body ends.
 */
#include "engine/core/frame/Input.h"
#include "engine/core/frame/Screen.h"
#include "engine/graphics/Gui.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

struct DrawnPanel : Component {
    void OnGui() override { draw(); }

    std::function<void()> draw;
};

void ShowPanel(std::function<void()> draw) {
    SceneObject::Create("Panel")->Add<DrawnPanel>()->draw = std::move(draw);
}

/// Works without a display, as the controls do.
class GuiTest : public EngineTest {
protected:
    // Takes y from the top, as the controls do, while touches count it from the bottom.
    static void Tap(float x, float y) {
        for (const bool down : {true, false}) Input::Post(TouchEvent{0, down, {x, Screen::Size().y - y}});
        RunFrames(3);
    }
};

TEST_F(GuiTest, ATapReachesTheEnabledControlUnderIt) {
    std::vector<std::string> clicked;
    bool checked = false;
    ShowPanel([&] {
        Gui::Box({0, 0, 300, 300}, "Behind");
        if (Gui::Button({10, 10, 100, 30}, "Same")) clicked.emplace_back("first");
        if (Gui::Button({10, 50, 100, 30}, "Same")) clicked.emplace_back("second");
        checked = Gui::Toggle({10, 130, 100, 30}, checked, "Check");
        Gui::SetEnabled(false);
        if (Gui::Button({10, 90, 100, 30}, "Off")) clicked.emplace_back("off");
    });
    RunFrames();
    // In turn these hit the second button (y 50 to 80), the first, the disabled one, the gap from
    // 40 to 50 and the toggle.
    for (const float y : {60.0F, 20.0F, 100.0F, 45.0F, 140.0F}) Tap(50, y);

    EXPECT_THAT(clicked, ElementsAre("second", "first"));
    EXPECT_TRUE(checked);
}

TEST_F(GuiTest, ATextFieldTakesTypingOnceTapped) {
    std::string text = "ab";
    ShowPanel([&] { text = Gui::TextField({10, 10, 400, 30}, text); });
    // No field has been tapped yet, so this text must be dropped.
    Input::Post(TextEvent{"lost"});
    RunFrames();
    Tap(300, 20);
    Input::Post(TextEvent{"地址 and more than a short string holds!"});
    RunFrames();
    for (const bool down : {true, false}) Input::Post(KeyEvent{Key::Backspace, down});
    RunFrames(2);

    EXPECT_EQ(text, "ab地址 and more than a short string holds");
}

TEST_F(GuiTest, AScrollViewMovesAndClipsItsControlsAndSurvivesBeingLeftOpen) {
    Vector2 scroll;
    int clicks = 0;
    ShowPanel([&] {
        // Unscrolled, the button lies at y 250 to 280, below the view's end at 200, so the tap at
        // 260 must miss. Scrolled by 140 it lies at 110 to 140.
        scroll = Gui::BeginScrollView({100, 100, 200, 100}, scroll, {0, 0, 150, 1000});
        if (Gui::Button({0, 150, 100, 30}, "Deep")) ++clicks;
    });
    RunFrames();
    Tap(150, 260);
    EXPECT_EQ(clicks, 0);

    scroll.y = 140;
    RunFrames(2);
    Tap(150, 120);
    EXPECT_EQ(clicks, 1);

    Input::Post(WheelEvent{-1});
    RunFrames(3);
    EXPECT_GT(scroll.y, 140);
}

using GuiPixels = PixelTest;

TEST_F(GuiPixels, ChineseCharactersShowAsThemselves) {
    std::string text;
    ShowPanel([&] {
        Gui::SetTextColor(kGreen);
        Gui::Label({0, 0, 64, 32}, text);
    });
    Gui::SetFont(MakeAsset<SystemFont>("No such font", 26).Get());
    const auto inkOf = [&](std::string shown) {
        text = std::move(shown);
        RunFrames(2);
        return CountPixels(IsColor(kGreen, 0.5F));
    };
    // One placeholder shape for both characters would give equal counts, so the denser one must
    // show far more ink.
    const int oneStroke = inkOf("一");
    EXPECT_GT(oneStroke, 15);
    EXPECT_GT(inkOf("障"), 3 * oneStroke);
}

}  // namespace
}  // namespace orvane::test
