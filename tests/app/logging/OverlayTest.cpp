/*
 * Drives the on-screen log panel and the frame rate display as a player would, with taps and
 * rendered frames. The panel tests start a small shell from sample content, after which
 * Engine::instance() opens the panel, holds a reference to it and keeps the error text that it
 * shows. The frame rate test needs no shell and works on the clock alone.
 */
#include "app/Engine.h"
#include "app/logging/LogPanel.h"
#include "app/logging/ShowFPS.h"
#include "engine/content/Levels.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/objects/World.h"
#include "support/SampleAssets.h"
#include "support/WidgetTest.h"
#include "update/AssetsBehaviour.h"

namespace orvane::test {
namespace {

using namespace engine;

class OverlayTest : public WidgetTest {
protected:
    OverlayTest() : WidgetTest(320, 240) {
        root_->designWidth = 1280;
        root_->designHeight = 720;
        // StartShell loads a level, and the root has to outlive that, because the panel is looked
        // for beneath it afterwards.
        Root().KeepAcrossLevels();
    }

    /// With the sample's start-up screens.
    void StartShell() const {
        // The order matters: the content and the level have to exist before Levels::Load, and the
        // Engine that StartUp is called on comes from that level.
        std::filesystem::copy(SampleContentFolder() / "MAIN", App() / "resources/MAIN",
                              std::filesystem::copy_options::recursive);
        AddResource("Scenes/Boot.level", R"({"name": "Root", "components": [
        {"type": "GameConfig", "useLocalAssets": true}, {"type": "Engine"}, {"type": "Scene"}]})");
        Levels::Load("Boot");
        Engine::instance()->StartUp();
    }
};

TEST_F(OverlayTest, TheSamplesLogPanelShowsClearsAndCloses) {
    StartShell();
    // The brackets look like colour markup, but the panel has to show them literally. TakeErrors
    // empties the test's own list, while the Engine keeps its text for the panel.
    Log::Error("Bag.lua: [ff0000] is no item");
    TakeErrors();

    Run("Engine.instance:ShowLogPanel()  Engine.instance:ShowLogPanel()");
    RunFrames();
    ASSERT_EQ(World::FindAll<LogPanel>().size(), 1U);
    // The Ref turns false once the panel is destroyed, which is how closing is detected below.
    const Ref<LogPanel> panel = Engine::instance()->logPanel;
    EXPECT_EQ(panel->Owner().Parent(), &Root());
    EXPECT_THAT(panel->errorText->Text(), HasSubstr("[ff0000] is no item"));
    EXPECT_FALSE(panel->scroll->SpringBack());

    Tap(*panel->Owner().FindChild("btn_clear"));
    EXPECT_EQ(panel->errorText->Text(), "");
    EXPECT_EQ(Engine::instance()->GetLogError(), "");

    Tap(panel->btn->Owner());
    EXPECT_FALSE(panel);
    Engine::instance()->ShowLogPanel();
    EXPECT_TRUE(Engine::instance()->logPanel);
}

TEST_F(OverlayTest, TheFifthClickOnADialogsTitleOpensTheLogPanel) {
    StartShell();
    // Four clicks on one dialog and five on the next: the count must start again with each dialog.
    // If it carried over, the first tap on the second dialog would be the fifth, and the check
    // before the next tap would fail.
    for (const int clicks : {4, 5}) {
        AssetsBehaviour::Alert("Title", "Text", nullptr, true);
        for (int click = 0; click < clicks; ++click) {
            EXPECT_FALSE(Engine::instance()->logPanel);
            Tap(*SceneObject::Find("txt_title"));
        }
    }
    EXPECT_TRUE(Engine::instance()->logPanel);
}

TEST_F(OverlayTest, ClearingTheGameDropsTheGlobalInputCallbacks) {
    StartShell();
    // The connection is kept because it turns false when its callback is dropped.
    const Connection clicks = InputCamera::OnAny(EventKind::Click, [](const WidgetEvent&) {});
    Engine::instance()->ClearGame(Engine::RestartStep::Tick);
    EXPECT_FALSE(clicks);
}

TEST_F(OverlayTest, TheFrameRateIsMeasuredOverEachIntervalAndAveraged) {
    const Ref<ShowFPS> meter = AddObject("Meter")->Add<ShowFPS>();
    RunFrames(17);
    EXPECT_EQ(meter->getAvgFps(), "0.00");
    // The first measurement also counts the frame in which it began: 18 frames in 17 steps.
    RunFrames();
    // A frame lasts 1/32 s, so 18 frames in 17 steps make 18 / (17 / 32) = 33.88.
    EXPECT_EQ(meter->getAvgFps(), "33.88");
    Clock::ForceStep(0.125F);
    RunFrames(5);
    // Five frames of 0.125 s give 8.00. The average is the plain mean of the two measurements,
    // (33.88 + 8) / 2 = 20.94, not weighted by their lengths.
    EXPECT_THAT(meter->Readout(), testing::MatchesRegex("FPS:8.00,avgFPS:20.94,Mem:[0-9]+kb"));
    EXPECT_GT(CountPixels(Not(IsColor(kBlack))), 100);
}

}  // namespace
}  // namespace orvane::test
