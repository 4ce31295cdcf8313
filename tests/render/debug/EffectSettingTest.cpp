/*
 * Clicks the buttons of an effect viewer and presses its keys, and checks which effect has an
 * instance, which animation state plays and whether the camera turns. Effects and animations are
 * paired by index, so the third effect has no animation. Each step goes on from the entry chosen
 * before, and an untouched panel stands at A.
 */
#include "engine/core/frame/Screen.h"
#include "render/debug/EffectSetting.h"
#include "support/Gestures.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

/// Three effects, "A" to "C", of which the first two have animations.
class EffectSettingTest : public PixelTest {
protected:
    static constexpr Vector2 kPrevious{35, 15};
    static constexpr Vector2 kEffect{150, 15};
    static constexpr Vector2 kAnimation{150, 47};
    static constexpr Vector2 kNext{265, 15};
    static constexpr Vector2 kCamera{400, 15};

    EffectSettingTest() : PixelTest(512, 80) {
        for (const auto* name : {"A", "B", "C"}) panel_->effectObj.push_back(SceneObject::Create(name));
        panel_->anims = {"cast", "slash"};
    }

    // The places above are measured from the top of the screen and input from the bottom: at a
    // height of 80, y 15 becomes 65.
    static void Click(Vector2 place) { Tap({place.x, Screen::Size().y - place.y}); }
    static void SendKey(Key key, bool down) {
        Input::Post(KeyEvent{key, down});
        RunFrames(2);
    }
    /// The effects that have an instance.
    static std::string Shown() {
        std::string shown;
        for (const std::string name : {"A", "B", "C"}) shown += SceneObject::Find(name + "(Clone)") ? name : "";
        return shown;
    }

    Ref<EffectSetting> panel_ = SceneObject::Create("Hero")->Add<EffectSetting>();
};

TEST_F(EffectSettingTest, TheArrowsWrapAroundAndEachEntryPlaysItsAnimation) {
    RunFrames();
    // The fixture adds no Animator; the panel's object has one by the end of the first frame all
    // the same.
    Animator* animator = panel_->Owner().Get<Animator>();
    ASSERT_TRUE(animator);
    animator->SetController(MakeAsset<AnimatorController>(
        std::vector<AnimatorController::Layer>{{{.name = "idle"}, {.name = "cast"}, {.name = "slash"}}}));
    for (const auto& [button, expected] :
         {std::pair{kPrevious, "C idle"}, {kNext, "A cast"}, {kNext, "B slash"}, {kPrevious, "A cast"}}) {
        Click(button);
        EXPECT_EQ(Shown() + " " + animator->CurrentState(0).value().name, expected);
    }

    for (const Vector2& again : {kEffect, kAnimation}) {
        const Ref<SceneObject> before = SceneObject::Find("A(Clone)");
        Click(again);
        // Choosing the current entry again destroys its old instance and makes a new one.
        EXPECT_FALSE(before);
        EXPECT_EQ(Shown(), "A");
    }
}

TEST_F(EffectSettingTest, AKeyStepsOnceUntilItIsReleased) {
    SendKey(Key::Right, true);
    SendKey(Key::Right, true);
    EXPECT_EQ(Shown(), "B");
    SendKey(Key::Right, false);
    SendKey(Key::Right, true);
    EXPECT_EQ(Shown(), "C");
    // Right is still held down here; each key is tracked by itself.
    SendKey(Key::Left, true);
    EXPECT_EQ(Shown(), "B");
}

TEST_F(EffectSettingTest, AnEmptyListOrAMissingTemplateShowsNothing) {
    // The arrows have to cope with a list of length 0, where wrapping around has no valid index,
    // and with entries that hold no template.
    for (const std::size_t count : {0, 2}) {
        panel_->effectObj.assign(count, nullptr);
        for (const Vector2& button : {kPrevious, kEffect, kAnimation, kNext}) Click(button);
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(EffectSettingTest, TheCameraTurnsBetweenTwoClicks) {
    const Ref<SceneObject> camera = AddFlatCamera()->Owner();
    Click(kCamera);
    // Read after the click, whose own frames may already turn the camera. Eight frames then add 5
    // degrees.
    const float start = camera->EulerAngles().y;
    RunFrames(8);
    EXPECT_NEAR(camera->EulerAngles().y - start, 5, 1e-3F);
    Click(kCamera);
    const Quaternion stopped = camera->Rotation();
    RunFrames(2);
    EXPECT_EQ(camera->Rotation(), stopped);
}

}  // namespace
}  // namespace orvane::test
