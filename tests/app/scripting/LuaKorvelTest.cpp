/*
 * Starts tweens through the script table LuaKorvel, runs a counted number of frames and compares
 * the value reached. The fixture leaves three script globals for this: `parent` at x = 100, its
 * child `object`, and `completed`, which Count raises by one each time a tween reports its end.
 * After() runs the frames and then evaluates an expression, and several tests pack two or three
 * values into one number so that a single read checks them together.
 */
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

/// A quarter of a second is eight frames.
class LuaKorvelTest : public ScriptTest {
protected:
    LuaKorvelTest() {
        Run(R"(parent = SceneObject('Parent')
               parent.position = Vector3(100, 0, 0)
               object = SceneObject('Object', parent)
               completed = 0
               function Count() completed = completed + 1 end)");
    }

    static float After(int frames, std::string_view expression) {
        RunFrames(frames);
        return Eval<float>(expression);
    }
};

TEST_F(LuaKorvelTest, EachShortcutMovesItsValueAndEndsExactly) {
    // Each case starts where the earlier ones left the object. Most moves slow down towards the
    // end and have covered 1 - 0.5 * 0.5 = 75% at half time: 0 to 40 stands at 30, and 140 back to
    // 100 at 110. With `true` as last argument 6.75 is rounded to 7. The jump is at the top of its
    // second hop, 10 above half of the rise to 4. The turn to 320 goes the short way, 30 of 40
    // degrees back.
    const struct {
        const char* start;
        const char* value;
        float halfWay;
        float end;
    } cases[] = {
        {"DOMove(object, Vector3(140, 0, 0), 0.25)", "object.localPosition.x", 30, 40},
        {"DOLocalMove(object, Vector3(0, 0, 0), 0.25)", "object.position.x", 110, 100},
        {"DOLocalMoveY(object, 9, 0.25, true)", "object.localPosition.y", 7, 9},
        {"DOLocalMoveY(object, 0, 0.25, false)", "object.localPosition.y", 2.25F, 0},
        {"DOJump(object, Vector3(0, 4, 0), 10, 0.25, 3)", "object.position.y", 12, 4},
        {"DOScale(object, 5, 0.25)", "object.localScale.z", 4, 5},
        {"DoRotate(object, Vector3(0, 320, 0), 0.25)", "object.eulerAngles.y", 330, 320},
        {"VolumeFade(object:AddComponent('AudioSource'), 0, 0.25)", "object:GetComponent('AudioSource').volume", 0.25F,
         0},
    };
    for (const auto& [start, value, halfWay, end] : cases) {
        // No script variable holds the tween, so the collection shows that it lives on without
        // one.
        Run(std::string("completed = 0  LuaKorvel.OnComplete(LuaKorvel.") + start + ", Count)  collectgarbage()");
        EXPECT_NEAR(After(4, value), halfWay, 0.01F) << start;
        // Seven of the eight frames have run, so the end must not be reported yet. The later
        // check, three frames past the end, shows that it is reported once.
        EXPECT_EQ(After(3, "completed"), 0) << start;
        EXPECT_NEAR(After(1, value), end, 1e-4F) << start;
        EXPECT_EQ(After(3, "completed"), 1) << start;
    }
}

TEST_F(LuaKorvelTest, NoObjectMakesNoTweenAndTheChainGoesOn) {
    // Passing `error` as the callback makes the test fail if a tween that was not made still
    // reports an end.
    Run(R"(local tween = LuaKorvel.DOMove(nil, Vector3(1, 0, 0), 1)
           assert(tween == nil and LuaKorvel.VolumeFade(nil, 1, 1) == nil and LuaKorvel.DOKill(nil) == 0)
           LuaKorvel.Loops(tween, 2, 0)
           LuaKorvel.OnComplete(tween, error)
           LuaKorvel.DoWidgetSize(nil, Vector2(1, 1), 1, error))");
}

TEST_F(LuaKorvelTest, LoopsRestartTurnRoundOrAddUp) {
    // Ten frames are two into the second loop, where a quarter of the time gives 1 - 0.75 * 0.75 =
    // 7/16 of the way. Restarting stands at 7, turning round at 15 on the way back to 0, and
    // adding up at 16 + 7 = 23 on the way to 32.
    const std::tuple<int, float, float> cases[] = {{0, 7, 16}, {1, 15, 0}, {2, 23, 32}};
    for (const auto& [kind, inSecondLoop, end] : cases) {
        SetGlobal("kind", kind);
        Run("object.localPosition = Vector3(0, 0, 0)  LuaKorvel.Loops(LuaKorvel.DOLocalMoveY(object, 16, 0.25), 2, "
            "kind)");
        EXPECT_EQ(After(10, "object.localPosition.y"), inSecondLoop) << kind;
        EXPECT_EQ(After(20, "object.localPosition.y"), end) << kind;
    }
}

TEST_F(LuaKorvelTest, KillingCountsTheObjectsTweensAndCompletesThemWhenAsked) {
    Run(R"(LuaKorvel.OnComplete(LuaKorvel.DOScale(object, 5, 1), Count)
           LuaKorvel.Loops(LuaKorvel.DOLocalMoveY(object, 16, 0.25), -1, LoopKind.Restart)
           other = LuaKorvel.DOScale(parent, 1, 9))");
    RunFrames(18);
    EXPECT_EQ(Eval<int>("LuaKorvel.DOKill(object:AddComponent('LuaBehaviour'), true)"), 2);
    // Completing puts the scale at its end, 5, and counts once. The endless loop has no end to go
    // to and stays at 7, two frames into its third round: 500 + 70 + 1 = 571.
    EXPECT_EQ(After(3, "object.localScale.x * 100 + object.localPosition.y * 10 + completed"), 571);
    EXPECT_TRUE(Eval<bool>("other.isPlaying"));

    Run("LuaKorvel.OnComplete(LuaKorvel.DOScale(object, 1, 1), Count)");
    // The second kill finds nothing, so the sum is 1. Without completion the scale stays at 5 and
    // the count at 1, which reads 51.
    EXPECT_EQ(Eval<int>("LuaKorvel.DOKill(object, false) + LuaKorvel.DOKill(object, false)"), 1);
    EXPECT_EQ(After(40, "object.localScale.x * 10 + completed"), 51);
}

TEST_F(LuaKorvelTest, ATweenEndsQuietlyWithItsObjectAndACallbackMayChainAnother) {
    // The first callback destroys the object while a second tween on it is also due, and that one
    // must not count. The chained tween has a duration that is not a number and still arrives at
    // 3; as a target, the same value is refused with an error.
    Run(R"(LuaKorvel.OnComplete(LuaKorvel.DOScale(object, 2, 0), function()
               object:DestroyNow()
               LuaKorvel.DOScale(parent, 3, 0 / 0)
           end)
           LuaKorvel.OnComplete(LuaKorvel.DOLocalMoveY(object, 1, 0), Count))");
    EXPECT_EQ(After(2, "parent.localScale.x + completed"), 3);
    EXPECT_THAT(ErrorOf("LuaKorvel.DOScale(parent, 0 / 0, 1)"), HasSubstr("finite"));
}

TEST_F(LuaKorvelTest, AWidgetsSizeGoesToWholeNumbersAndEachCallbackRunsOnce) {
    Run("widget = object:AddComponent('Widget')  LuaKorvel.DoWidgetSize(widget, Vector2(120.7, 80.2), 0.25, Count)");
    // Width and height share one number: 110'090 means 110 by 90. At the end 120.7 and 80.2 have
    // lost their fractions.
    EXPECT_EQ(After(4, "widget.width * 1000 + widget.height"), 110'090);
    EXPECT_EQ(After(4, "widget.width * 1000 + widget.height"), 120'080);
    Run("LuaKorvel.DoWidgetSize(widget, Vector2(10, 10), 0.25, nil)");
    // Height 10 plus the single call from the first tween gives 11, so that callback did not run
    // again with the second.
    EXPECT_EQ(After(10, "widget.height + completed"), 11);
}

}  // namespace
}  // namespace orvane::test
