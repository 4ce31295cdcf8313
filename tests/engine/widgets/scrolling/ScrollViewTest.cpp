/*
 * Drives a scroll view with simulated fingers, the wheel, springs, a scroll bar and centring, then
 * checks where the content ends up. The view's callbacks append words to one string, so a single
 * comparison covers both which events came and their order. Scrolling moves the panel's object
 * while its clip offset moves the opposite way, which keeps the visible region in place. Upward
 * movement of the content is positive and reveals items further down.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/scrolling/CenterOnChild.h"
#include "engine/widgets/scrolling/PanelSpring.h"
#include "engine/widgets/scrolling/ScrollForwarder.h"
#include "engine/widgets/scrolling/ScrollView.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

/// A view of 100 by 100 over items of 50 by 50.
class ScrollViewTest : public WidgetTest {
protected:
    // The members below are initialised before this body runs, so the view already exists when its
    // callbacks are set.
    ScrollViewTest() {
        // Nothing here looks at pixels, and a camera takes input without drawing.
        camera_->SetEnabled(false);
        view_->onDragStarted = [this] { told_ += "started "; };
        view_->onDragFinished = [this] { told_ += "finished "; };
        view_->onStoppedMoving = [this] { told_ += "stopped "; };
    }

    // By default the first item fills the upper half of the view, from y 0 to 50, and the others
    // follow downwards. Ten items are 500 high, which leaves 500 - 100 = 400 to scroll.
    void Fill(int count, Vector2 first = {0, 25}, Vector2 pitch = {0, -50}) {
        for (int index = 0; index < count; ++index) {
            items_.push_back(AddBox("Item" + std::to_string(index), first + pitch * static_cast<float>(index), {50, 50},
                                    kRed, &view_->Owner())
                                 ->Owner());
            items_.back()->Add<ScrollForwarder>();
        }
    }

    Vector2 Scrolled() const { return view_->Owner().LocalPosition(); }

    /// Where the content comes to rest.
    Vector2 Rest() {
        // The bound of 200 frames ends the wait if the content never settles; the comparison below
        // then fails.
        for (int frame = 0; frame < 200 && !told_.ends_with("stopped "); ++frame) RunFrames();
        // Emptying the record matters when a test calls this twice: an old "stopped " would end
        // the next wait before it began.
        EXPECT_EQ(std::exchange(told_, ""), "started finished stopped ");
        EXPECT_LT(glm::length(Scrolled() + view_->View().ClipOffset()), 0.01F);
        return Scrolled();
    }

    Ref<ScrollView> view_ = AddScrollView({100, 100}, Movement::Vertical);
    std::vector<Ref<SceneObject>> items_;
    std::string told_;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndClicksNothing) {
    Fill(10);
    items_[1]->Add<Button>()->clicked.Connect([] { ADD_FAILURE(); }).Detach();
    // The finger moves 30 up and 10 sideways, but a vertical view takes only the 30. The press
    // starts on the item with the button, which must not count it as a click.
    Drag(At(0, -25), At(10, 5));
    const Vector2 rest = Rest();
    EXPECT_EQ(rest.x, 0);
    EXPECT_NEAR(rest.y, 30, 0.1F);
}

TEST_F(ScrollViewTest, GlidesOnAndComesToRestWithinItsLimits) {
    Fill(10);
    Flick(At(0, -40), At(0, 0));
    const float glided = Rest().y;
    // The finger itself covers only 40, so anything above 80 comes from gliding.
    EXPECT_GT(glided, 80);
    EXPECT_LT(glided, 200);
    Flick(At(0, -45), At(0, 95), 2);
    EXPECT_NEAR(Rest().y, 400, 0.01F);

    view_->ResetPosition();
    Drag(At(0, 40), At(0, -40));
    // Past the limit the content lags behind the finger: 80 down moves it by only about 45, and
    // after the release it returns to 0.
    EXPECT_NEAR(Scrolled().y, -45, 6);
    EXPECT_NEAR(Rest().y, 0, 0.01F);
}

TEST_F(ScrollViewTest, ResetsToTheContentPivotInsideASoftEdge) {
    Fill(4, {300, 7}, {50, 0});
    view_->movement = Movement::Horizontal;
    view_->View().clipping = Clipping::Soft;
    view_->View().clipSoftness = {10, 10};
    // The content spans x 275 to 475, and the soft edge narrows the view to -40 to 40. Left gives
    // -40 - 275 = -315, the middle 0 - 375, and right 40 - 475 = -435. The content's y of 7 is
    // left alone, since movement is horizontal.
    for (const auto& [pivot, x] :
         {std::pair{Pivot::Left, -315.0F}, {Pivot::Top, -375.0F}, {Pivot::BottomRight, -435.0F}}) {
        view_->contentPivot = pivot;
        view_->ResetPosition();
        EXPECT_EQ(Scrolled(), Vector2(x, 0));
    }
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewReturnsToItsPivot) {
    Fill(1);
    Drag(At(0, -40), At(0, 20));
    EXPECT_NEAR(Rest().y, 0, 0.01F);
}

TEST_F(ScrollViewTest, KeepsFollowingWhenThePressedItemGoes) {
    Fill(10);
    RunFrames();
    FingerAt(At(0, -25));
    FingerAt(At(0, -5));
    // Destroying the item under the finger must not end the drag: the view still follows the whole
    // 40 from -25 to 15.
    items_[1]->DestroyNow();
    FingerAt(At(0, 15));
    EXPECT_NEAR(Scrolled().y, 40, 0.01F);
    LiftFinger(At(0, 15));
    EXPECT_FALSE(view_->IsDragging());
}

TEST_F(ScrollViewTest, ASpringBegunAtTheReleaseTakesOver) {
    Fill(10);
    SetGlobal("view", view_);
    // This replaces the fixture's own handler, which is why "finished " is absent from the record
    // below. The target of -20 lies beyond the upper limit, so the view must not pull the content
    // back to 0.
    Run(R"(arrivals = 0
           view.onDragFinished = function()
               PanelSpring.Begin(view.panel, Vector3(0, -20, 0), 8).onFinished = function() arrivals = arrivals + 1 end
           end)");
    Flick(At(0, -40), At(0, 40));
    RunFrames(60);
    EXPECT_EQ(Scrolled(), Vector2(0, -20));
    EXPECT_EQ(told_, "started stopped ");
    EXPECT_EQ(Eval<int>("arrivals"), 1);
}

TEST_F(ScrollViewTest, ASpringCanBeStoppedAndArrivesEvenFarDownAList) {
    Panel& panel = view_->View();
    PanelSpring::Begin(panel, {0, 100, 0}, 8);
    RunFrames(4);
    PanelSpring::Stop(panel);
    RunFrames(4);
    // 63.2 is 100 * (1 - 1/e), the mark of an exponential approach; the four frames after Stop add
    // nothing to it.
    EXPECT_NEAR(Scrolled().y, 63.2F, 0.1F);

    // Near 5e7 neighbouring floats are 4 apart, so the ever smaller steps of a spring would be
    // rounded away. It still has to land exactly on its target.
    panel.ScrollTo({0, 5e7F, 0});
    PanelSpring::Begin(panel, {0, 5e7F + 400, 0}, 8);
    RunFrames(40);
    EXPECT_EQ(Scrolled().y, 5e7F + 400);
}

TEST_F(ScrollViewTest, TheWheelScrollsButNotAgainstALimit) {
    Fill(10);
    Input::Post(MouseMoveEvent{At(0, 10)});
    RunFrames(2);
    Input::Post(WheelEvent{1});
    RunFrames(2);
    EXPECT_EQ(Scrolled().y, 0);
    Input::Post(WheelEvent{-2});
    RunFrames(60);
    EXPECT_NEAR(Scrolled().y, 2 * view_->wheelStep, 3);
    // The first turn, against the limit, must leave no events; otherwise "started " would appear
    // twice.
    EXPECT_EQ(told_, "started stopped ");
}

TEST_F(ScrollViewTest, AScrollBarShowsAndSetsTheProgress) {
    Fill(8);
    const Ref<ScrollBar> bar = AddBox("Bar", {70, 0}, {10, 100})->Owner().Add<ScrollBar>();
    bar->direction = FillDirection::Down;
    bar->scrollView = view_;
    bar->thumb = AddObject("Thumb", {}, &bar->Owner())->Add<Widget>();
    RunFrames();
    // A quarter of the 400 high content is visible, so the thumb takes 25 of the bar's 100 and its
    // centre starts at 50 - 12.5 = 37.5. A tap halfway down asks for half of the 300 that can be
    // scrolled.
    EXPECT_EQ(bar->thumb->Height(), 25);
    EXPECT_EQ(bar->thumb->Owner().LocalPosition().y, 37.5F);
    Tap(At(70, 0));
    EXPECT_NEAR(Scrolled().y, 150, 0.01F);
    view_->SetProgress({0, 1});
    RunFrames();
    EXPECT_EQ(bar->Value(), 1);
}

TEST_F(ScrollViewTest, CentresOnTheChildThatADragOrFlickEndsNearest) {
    Fill(10, {0, 10});
    const Ref<CenterOnChild> centring = view_->Owner().Add<CenterOnChild>();
    std::string arrived;
    centring->onFinished = [&] { arrived += centring->Centered()->Name() + " "; };
    RunFrames(30);
    EXPECT_EQ(Scrolled().y, -10);
    // Item centres are 50 apart from y 10 downwards, so rests lie at -10, 40, 90 and 140. Dragging
    // 60 from -10 reaches 50, nearest to 40.
    Drag(At(0, -40), At(0, 20));
    EXPECT_NEAR(Rest().y, 40, 0.01F);
    // The release comes near 70, where Item2 would be nearest; arriving at Item3 shows that the
    // glide is counted in.
    Flick(At(0, -40), At(0, -10));
    EXPECT_NEAR(Rest().y, 140, 0.01F);
    EXPECT_EQ(arrived, "Item0 Item1 Item3 ");
}

}  // namespace
}  // namespace orvane::test
