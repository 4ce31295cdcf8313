/*
 * Sends taps, drags and mouse events through the input camera and checks which object receives
 * them. Buttons add their names to one string when clicked, so a test sees both who was hit and in
 * which order. The first fixture covers the choice of the target: drawing order, clipping, depth
 * range, masks and several fingers. The second one carries an item out of a scroll view and drops
 * it on a slot, where scrolling and carrying compete for the same finger.
 */
#include <tuple>

#include "engine/physics/BoxCollider.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/DragItem.h"
#include "engine/widgets/input/EventListener.h"
#include "engine/widgets/input/InputCamera.h"
#include "engine/widgets/scrolling/ScrollForwarder.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class InputCameraTest : public WidgetTest {
protected:
    // The name is captured by copy, because the handler runs long after the parameter is gone.
    Ref<Sprite> AddButton(std::string name, Vector2 position = {}, SceneObject* parent = nullptr) {
        Ref<Sprite> box = AddBox(name, position, {40, 40}, kWhite, parent);
        box->Owner().Add<Button>()->clicked.Connect([this, name] { clicks_ += name; }).Detach();
        return box;
    }

    /// The names of the buttons that a tap clicks.
    std::string Clicked(float x = 0, float y = 0) {
        Tap(At(x, y));
        // Empties the string as it is read, so that each tap is judged alone.
        return std::exchange(clicks_, "");
    }

    std::string clicks_;
};

TEST_F(InputCameraTest, PressesTheButtonThatIsDrawnOnTop) {
    const Ref<Sprite> first = AddButton("first");
    AddButton("second");
    EXPECT_EQ(Clicked(), "second");
    first->SetDepth(5);
    EXPECT_EQ(Clicked(), "first");

    const Ref<Panel> dialog = AddObject("Dialog")->Add<Panel>();
    dialog->depth = 1;
    const Ref<Sprite> cover = AddButton("cover", {}, &dialog->Owner());
    EXPECT_EQ(Clicked(), "cover");
    // A button that is switched off still blocks those beneath it, so the tap reaches nobody.
    cover->Owner().Get<Button>()->SetInteractable(false);
    EXPECT_EQ(Clicked(), "");
    // A panel that is fully transparent no longer blocks, and of the buttons below, the one with
    // depth 5 wins.
    dialog->alpha = 0;
    EXPECT_EQ(Clicked(), "first");
    // The buttons are 40 wide and end at 20.
    EXPECT_EQ(Clicked(21, 0), "");
}

// Both buttons span x from 10 to 50. The outer panel cuts at 30, also for a widget in an unclipped
// panel within it, so beyond 30 the one behind is hit.
TEST_F(InputCameraTest, MissesWhatIsClippedAway) {
    AddButton("behind", {30, 0});
    const Ref<Panel> outer = AddClippingPanel("Outer", {60, 60});
    AddButton("inside", {30, 0}, &AddObject("Inner", {}, &outer->Owner())->Add<Panel>()->Owner());
    EXPECT_EQ(Clicked(25, 0), "inside");
    EXPECT_EQ(Clicked(35, 0), "behind");
}

TEST_F(InputCameraTest, ASecondCameraTakesInputOnlyWithinItsDepthRange) {
    AddButton("plain", {-50, 0});
    const Ref<Sprite> raised = AddButton("raised", {50, 0});
    // Moves the button out of the depth range of the first camera, which then neither draws it nor
    // finds it.
    raised->Owner().SetPosition(raised->Owner().Position() + Vector3(0, 0, -11));
    EXPECT_EQ(Clicked(50, 0), "");
    EXPECT_THAT(ColorAt(50, 0), IsColor(kBlack));

    const Ref<Camera> mask = AddObject("Mask")->Add<Camera>();
    // The copy has to come first, since the lines after it replace some of the copied settings.
    mask->CopyFrom(*camera_);
    // A disabled camera draws nothing, but its InputCamera still takes input.
    mask->SetEnabled(false);
    mask->nearClip = -28;
    mask->farClip = -8;
    mask->Owner().Add<InputCamera>();
    input_->eventMask = 0;
    EXPECT_EQ(Clicked(50, 0), "raised");
    EXPECT_EQ(Clicked(-50, 0), "");
    EXPECT_EQ(InputCamera::CurrentCamera(), mask.Get());
}

// Leaving the layer out of either mask is enough to block the click.
TEST_F(InputCameraTest, BothItsOwnAndItsCamerasEventMaskMustLetTheLayerThrough) {
    AddButton("button");
    const LayerMask ui = MaskOf(Root().Layer());
    for (const auto& [cameraMask, inputMask, clicked] : {std::tuple(kAllLayers, kAllLayers, "button"),
                                                         {ui, ui, "button"},
                                                         {~ui, kAllLayers, ""},
                                                         {kAllLayers, ~ui, ""}}) {
        camera_->eventMask = cameraMask;
        input_->eventMask = inputMask;
        EXPECT_EQ(Clicked(), clicked) << cameraMask << " " << inputMask;
    }
}

// The button ends at x = 20, so a finger that presses at 15 and lifts at 25 has strayed.
TEST_F(InputCameraTest, APressThatStraysOrIsLockedOutEndsWithoutAClick) {
    const Ref<Sprite> box = AddButton("button");
    Drag(At(15, 0), At(25, 0));
    EXPECT_EQ(clicks_, "");

    FingerAt(At(0, 0));
    EXPECT_THAT(ColorAt(0, 0), IsColor(box->Owner().Get<Button>()->pressedTint));
    // Disabling the input ends the press and takes the tint back at once. Enabling it again before
    // the finger lifts must not revive the press.
    input_->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(ColorAt(0, 0), IsColor(kWhite));
    input_->SetEnabled(true);
    LiftFinger(At(0, 0));
    EXPECT_EQ(clicks_, "");
}

TEST_F(InputCameraTest, TheMouseClicksAsAFingerDoes) {
    AddButton("button");
    RunFrames();
    Input::Post(MouseMoveEvent{At(5, 5)});
    // Both events wait for the same frame, and the click must come through all the same.
    Input::Post(MouseButtonEvent{MouseButton::Left, true});
    Input::Post(MouseButtonEvent{MouseButton::Left, false});
    RunFrames(3);
    EXPECT_EQ(clicks_, "button");
}

// The second finger lifts first, hence "ba". Without multi-touch on the input camera its press is
// ignored, although the engine itself still delivers it.
TEST_F(InputCameraTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Input::SetMultiTouch(true);
    AddButton("a", {-50, 0});
    AddButton("b", {50, 0});
    RunFrames();
    for (const auto& [multiTouch, expected] : {std::pair{true, "ba"}, {false, "a"}}) {
        input_->multiTouch = multiTouch;
        FingerAt(At(-50, 0), 0);
        FingerAt(At(50, 0), 1);
        LiftFinger(At(50, 0), 1);
        LiftFinger(At(-50, 0), 0);
        EXPECT_EQ(std::exchange(clicks_, ""), expected);
    }
}

// Goes through the event kinds one by one, with a handler that destroys its own target in the
// middle of the dispatch. A kind that neither gesture raises leaves the object alive, so it is
// removed before the next round.
TEST_F(InputCameraTest, AHandlerMayDestroyWhatWasPressedAtAnyEvent) {
    for (const auto& [name, kind] : MembersOf<EventKind>()) {
        const Ref<SceneObject> object = AddButton("button")->Owner();
        EventListener::Of(*object).On(kind, [](const WidgetEvent& event) { event.target->DestroyNow(); }).Detach();
        Tap(At(0, 0));
        Drag(At(0, 0), At(50, 0), 2);
        if (object) object->DestroyNow();
    }
}

TEST_F(InputCameraTest, GlobalCallbacksHearEveryTargetUntilTheyAreCleared) {
    AddButton("button");
    // The callback also runs on release, with pressed false, and the condition keeps only the
    // presses. A tap on empty space has a nil target and is noted as 'nothing'.
    Run(R"(heard = ''
           InputCamera.OnAny(EventKind.Press, function(target, pressed)
               if pressed then heard = heard .. (target and target.name or 'nothing') .. ' ' end
           end))");
    Tap(At(0, 0));
    Tap(At(70, 70));
    InputCamera::ClearGlobalCallbacks();
    Tap(At(0, 0));
    EXPECT_EQ(Eval<std::string>("heard"), "button nothing ");
}

class DragItemTest : public WidgetTest {
protected:
    DragItemTest() {
        item_ = AddBox("Item", {0, 0}, {20, 20}, kRed, &view_->Owner())->Owner().Add<DragItem>();
        item_->Owner().Add<ScrollForwarder>();
        // Makes the content taller than the view, so that there is something to scroll. Its
        // collider is off, because it must not catch the finger meant for the item.
        AddBox("Filler", {0, -100}, {2, 240}, kWhite, &view_->Owner())->Owner().Get<BoxCollider>()->SetEnabled(false);
        EventListener::Of(slot_->Owner())
            .On(EventKind::Drop,
                [this](const WidgetEvent& event) { dropped_ += std::get<Ref<SceneObject>>(event.argument)->Name(); })
            .Detach();
        RunFrames();
    }

    // Moves mostly sideways, against the vertical direction of the view, and ends above the slot
    // without lifting.
    void Carry() {
        FingerAt(At(0, 0));
        FingerAt(At(30, 5));
        FingerAt(At(70, 10));
    }

    // View and slot are created by their initializers, before the constructor uses them.
    Ref<ScrollView> view_ = AddScrollView({40, 40}, Movement::Vertical);
    Ref<Sprite> slot_ = AddBox("Slot", {70, 0}, {50, 50}, kBlue);
    Ref<DragItem> item_;
    std::string dropped_;
};

TEST_F(DragItemTest, IsCarriedOutOfItsClippingPanelAndGoesBack) {
    Carry();
    EXPECT_THAT(ColorAt(70, 10), IsColor(kRed));
    // The old place is empty during the drag. The filler reaches only 1 to each side, so x = 5
    // misses it.
    EXPECT_THAT(ColorAt(5, 0), IsColor(kBlack));
    LiftFinger(At(70, 10));
    EXPECT_EQ(dropped_, "Item");
    EXPECT_THAT(ColorAt(5, 0), IsColor(kRed));
    // The view has not scrolled along, and the item is back at its old place among its siblings
    // and can be hit again.
    EXPECT_EQ(view_->Owner().LocalPosition(), Vector3());
    EXPECT_EQ(item_->Owner().SiblingIndex(), 0);
    EXPECT_EQ(InputCamera::HitTest(At(5, 0)).Get(), &item_->Owner());
}

// A new parent set during the drop takes precedence over the way back.
TEST_F(DragItemTest, StaysWhereAHandlerOfTheDropPutsIt) {
    EventListener::Of(slot_->Owner())
        .On(EventKind::Drop, [this](const WidgetEvent&) { item_->Owner().SetParent(&slot_->Owner()); })
        .Detach();
    Carry();
    LiftFinger(At(70, 10));
    EXPECT_EQ(item_->Owner().Parent(), &slot_->Owner());
    EXPECT_EQ(InputCamera::HitTest(At(70, 10)).Get(), &item_->Owner());
}

// The original stays where it was and the copy travels. Both must show plain red, so the press
// that began the drag may leave no tint on either.
TEST_F(DragItemTest, ACopyIsCarriedUnpressedAndDestroyed) {
    item_->cloneOnDrag = true;
    item_->Owner().Add<Button>();
    Carry();
    EXPECT_THAT(ColorAt(70, 10), IsColor(kRed));
    EXPECT_THAT(ColorAt(5, 0), IsColor(kRed));
    LiftFinger(At(70, 10));
    // Gives the destruction of the copy a frame to take effect before the items are counted.
    RunFrames();
    EXPECT_EQ(dropped_, "Item(Clone)");
    EXPECT_EQ(Root().GetAllInChildren<DragItem>().size(), 1U);
}

// A vertical movement goes to the view with either trigger, and with Hold it also ends the chance
// to carry.
TEST_F(DragItemTest, ItsTriggerDecidesBetweenCarryingAndScrolling) {
    for (const DragTrigger trigger : {DragTrigger::HorizontalDrag, DragTrigger::Hold}) {
        item_->trigger = trigger;
        // Undoes the scrolling of the round before, so that the item lies under the finger again.
        view_->ResetPosition();
        RunFrames();
        FingerAt(At(0, 0));
        FingerAt(At(0, 15));
        EXPECT_FALSE(item_->IsDragged());
        EXPECT_TRUE(view_->IsDragging());
        LiftFinger(At(0, 15));
    }
    // The trigger is still Hold from the last round. The resting finger picks the item up between
    // the 30th and the 33rd frame.
    view_->ResetPosition();
    FingerAt(At(0, 0));
    RunFrames(30);
    EXPECT_FALSE(item_->IsDragged());
    RunFrames(3);
    EXPECT_TRUE(item_->IsDragged());
}

}  // namespace
}  // namespace orvane::test
