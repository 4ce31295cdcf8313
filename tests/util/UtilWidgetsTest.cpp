/*
 * Checks the widget helpers on a 200 by 120 screen through pixels, taps and the values they answer
 * to Lua.
 */
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class UtilWidgetsTest : public WidgetTest {
protected:
    UtilWidgetsTest() : WidgetTest(200, 120) {}
};

TEST_F(UtilWidgetsTest, ColoursAWidgetAndAddsClickHandlersWithoutArguments) {
    SetGlobal("box", AddBox("Box", {}, {20, 20}));
    Run(R"(Util.SetUISpriteColor(box, 0, 1, 0, 1)
           Util.SetUILabelColor(nil, 1, 0, 0, 1)
           clicks = 0
           for _ = 1, 2 do Util.AddClick(box.owner, function(...) clicks = clicks + 1 + select('#', ...) end) end)");
    Tap(At(0, 0));
    EXPECT_THAT(ColorAt(0, 0), IsColor(kGreen));
    // Each handler adds one plus its argument count, so 2 means that both ran and neither got an
    // argument.
    EXPECT_EQ(Eval<int>("clicks"), 2);
}

TEST_F(UtilWidgetsTest, MeasuresTheScreenInUiUnitsRoundedUp) {
    root_->designWidth = 100;
    root_->designHeight = 80;
    // Height decides: 120 / 80 = 1.5, and 200 / 1.5 = 133.3 is rounded up to 134.
    EXPECT_EQ(Eval<Vector2>("Util.VexaSize()"), Vector2(134, 80));
    root_->DestroyNow();
    EXPECT_EQ(Eval<Vector2>("Util.VexaSize()"), Vector2(200, 120));
}

TEST_F(UtilWidgetsTest, AClipAreaIsInWorldUnitsFromTheRootHoweverThePanelScrolls) {
    Root().SetPosition({5, 5, 0});
    const Ref<Panel> panel = AddClippingPanel("Panel", {60, 30}, AddObject("Holder", {30, 0}).Get());
    panel->ScrollTo({0, 77, 0});
    SetGlobal("panel", panel);
    EXPECT_TRUE(Eval<bool>("Util.GetClipArea(nil) == nil"));
    // 60 pixels make a unit here: around its holder at 30 the panel spans 0 to 60 across and -15
    // to 15 up. The root's own 5 and the scroll of 77 don't count.
    EXPECT_LT(glm::distance(Eval<Vector4>("Util.GetClipArea(panel)"), Vector4(0, -0.25F, 1, 0.25F)), 1e-4F);
}

}  // namespace
}  // namespace orvane::test
