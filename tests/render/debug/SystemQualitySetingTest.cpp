/*
 * Operates a settings panel, mostly by clicks, and compares the engine's Quality settings and the
 * panel's four captions with what was chosen. A click at the top left expands or collapses the
 * panel; menu buttons down the left edge open a page beside them, and a choice there closes the
 * page again. quality_type holds the open page, with 0 for none.
 */
#include "engine/core/frame/Screen.h"
#include "engine/graphics/Quality.h"
#include "render/debug/SystemQualitySeting.h"
#include "render/debug/Test_FX_windowbug.h"
#include "support/Gestures.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class SystemQualitySetingTest : public PixelTest {
protected:
    SystemQualitySetingTest() : PixelTest(400, 400) {}

    /// Clicks the button whose top left corner is there.
    static void Click(float x, float y) { Tap({x + 75, Screen::Size().y - y - 12}); }
    // Opens a page and picks a row in it. Rows start at y 50 and are 30 apart, so row 3 lies at
    // 140.
    static void Choose(float menuY, float row) {
        Click(0, menuY);
        Click(200, 50 + 30 * row);
    }
    std::vector<std::string> Shown() const {
        return {panel_->Projection, panel_->Cascades, panel_->Distance, panel_->Levels};
    }

    Ref<SystemQualitySeting> panel_ = SceneObject::Create("Debug")->Add<SystemQualitySeting>();
};

TEST_F(SystemQualitySetingTest, EachPageAppliesItsChoiceShowsItAndCloses) {
    Click(0, 0);
    EXPECT_THAT(Shown(), ElementsAre("Stable Fit", "Four Cascades", "150", "Fastest"));
    Choose(200, 3);
    Choose(110, 0);
    Choose(140, 1);
    Choose(170, 4);
    // This is where the first row was. The page has closed, so the click must change nothing.
    Click(200, 50);

    EXPECT_EQ(Quality::Level(), 3);
    EXPECT_EQ(Quality::shadowFit, ShadowFit::Close);
    EXPECT_EQ(Quality::shadowCascades, 2);
    EXPECT_EQ(Quality::shadowDistance, 170);
    EXPECT_THAT(Shown(), ElementsAre("Close Fit", "TWO Cascades", "170", "Finest"));
}

TEST_F(SystemQualitySetingTest, CollapsedItTakesNoClicksAndTheUnlistedPagesOnlyClose) {
    Click(0, 110);
    EXPECT_EQ(panel_->quality_type, 0);
    Click(0, 0);
    for (const auto& [page, lastY] : {std::pair{1, 110.0F}, {2, 140.0F}}) {
        // These pages are not listed in the menu, so they are opened through the field.
        panel_->quality_type = page;
        Click(200, lastY);
        EXPECT_EQ(panel_->quality_type, 0);
    }
    EXPECT_THAT(Shown(), ElementsAre("Stable Fit", "Four Cascades", "150", "Fastest"));
    Click(0, 0);
    EXPECT_EQ(panel_->state, SystemQualitySeting::kCollapsed);
}

TEST_F(SystemQualitySetingTest, AGreyedButtonTakesNoClickAndLeavesTheNextOneAlone) {
    struct Buttons : Component {
        void OnGui() override {
            if (Test_FX_windowbug::GUIButton1({200, 0, 150, 25}, "Off", false)) pressed += "off";
            if (Test_FX_windowbug::GUIButton1({200, 30, 150, 25}, "On", true)) pressed += "on";
        }
        std::string pressed;
    };
    const Ref<Buttons> buttons = panel_->Owner().Add<Buttons>();
    Click(200, 0);
    Click(200, 30);
    // Exactly one "on": the greyed button neither reports its own click nor leaves the next one
    // disabled.
    EXPECT_EQ(buttons->pressed, "on");
}

}  // namespace
}  // namespace orvane::test
