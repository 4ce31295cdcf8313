/*
 * Drags and pinches on a pad and checks how the model that the pad's component steers turns, grows
 * and moves. AddChangeWithMouse gives the component one model as both of its targets, so turning
 * and pinching act on the same object. Fingers keep their place between calls, so each expectation
 * builds on the moves before it.
 */
#include "engine/widgets/input/EventListener.h"
#include "render/ModelSpinners.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class ModelSpinnersTest : public WidgetTest {
protected:
    ModelSpinnersTest() {
        Input::SetMultiTouch(true);
        model_->SetLocalPosition({7, -900, 0});
        model_->SetLocalScale(Vector3(700));
    }

    void AddChangeWithMouse() {
        SetGlobal("change", pad_->Add<ChangeWithMouse>());
        SetGlobal("model", model_);
        Run("change.target, change.ChangeMoudel, change.speed, change.Rotionspeed = model, model, 10, 2");
        RunFrames();
    }

    Ref<SceneObject> pad_ = AddBox("Pad", {}, {200, 200})->Owner();
    Ref<SceneObject> model_ = SceneObject::Create("Model");
};

TEST_F(ModelSpinnersTest, ADragTurnsBothModelsAndIsNoClick) {
    const Ref<SpinWithMouseTwo> spinner = pad_->Add<SpinWithMouseTwo>();
    spinner->target = model_;
    spinner->target2 = SceneObject::Create("Mount");
    spinner->speed = 3;
    int clicks = 0;
    const Connection counting = EventListener::Of(*pad_).On(EventKind::Click, [&](const WidgetEvent&) { ++clicks; });
    RunFrames();
    Drag(At(10, 0), At(-10, 0), 1);

    // The drag covers 20 units, and 20 * 3 / 2 gives 30 degrees: a unit counts for half the speed.
    EXPECT_NEAR(model_->EulerAngles().y, 30, 0.01F);
    EXPECT_NEAR(spinner->target2->EulerAngles().y, 30, 0.01F);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ModelSpinnersTest, APinchScalesAndMovesWithinSeparateLimits) {
    AddChangeWithMouse();
    FingerAt(At(-50, 0), 0);
    FingerAt(At(0, 0), 1);
    // The gap between the fingers starts at 50. Closing it by 10 takes 30 off the scale and adds
    // 50 to the height. Opening it by 20 would then give a scale of 730, so it stays at 670, while
    // the height still falls to -950. A step past a limit is dropped whole, not cut to the limit.
    const struct {
        float fingerX;
        float scale;
        float height;
    } steps[] = {{-10, 670, -850}, {10, 670, -950},  {-40, 520, -700},
                 {-50, 490, -650}, {-50, 490, -650}, {70, 490, -650}};
    for (const auto& [fingerX, scale, height] : steps) {
        FingerAt(At(fingerX, 0), 1);
        EXPECT_NEAR(model_->LocalScale().z, scale, 0.1F) << fingerX;
        EXPECT_NEAR(model_->LocalPosition().y, height, 0.1F) << fingerX;
    }
    EXPECT_EQ(model_->LocalPosition().x, 7);
}

TEST_F(ModelSpinnersTest, ASecondFingerStopsTheSpinningUntilItLifts) {
    AddChangeWithMouse();
    FingerAt(At(0, 0));
    FingerAt(At(-20, 0));
    EXPECT_NEAR(model_->EulerAngles().y, 20, 0.01F);

    FingerAt(At(80, 80), 1);
    RunFrames();
    FingerAt(At(-40, 0));
    EXPECT_NEAR(model_->EulerAngles().y, 20, 0.01F);

    LiftFinger(At(80, 80), 1);
    RunFrames();
    // Only the 5 units since the lift count, hence 25; the 20 moved under two fingers are not made
    // up for.
    FingerAt(At(-45, 0));
    EXPECT_NEAR(model_->EulerAngles().y, 25, 0.01F);
}

}  // namespace
}  // namespace orvane::test
