/*
 * Posts raw touch and key events and checks what each following frame shows of them. Events wait
 * in a queue, and a release is held back to a later frame than its press, so that game code
 * polling once a frame misses neither.
 */
#include "engine/core/frame/Input.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

using InputTest = EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::Post(TouchEvent{3, true, {10, 20}});
    Input::Post(TouchEvent{3, true, {14, 20}});
    Input::Post(TouchEvent{3, false, {15, 20}});
    Input::Post(KeyEvent{Key::Escape, true});
    Input::Post(KeyEvent{Key::Escape, false});

    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
    // The frame stops at the press, so the mouse is at x 10 still. The move to 14 and the release
    // at 15 fall into the next frame, whose delta is 15 - 10 = 5.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches().at(0).delta, Vector2(5, 0));
    EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
    EXPECT_TRUE(Input::WasPressed(Key::Escape));
    RunFrames();
    EXPECT_THAT(Input::Touches(), IsEmpty());
    EXPECT_TRUE(Input::WasReleased(Key::Escape));
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouchAndNeverMovesTheMouse) {
    Input::Post(TouchEvent{0, true, {1, 1}});
    Input::Post(TouchEvent{1, true, {9, 9}});
    RunFrames();
    EXPECT_EQ(Input::Touches().size(), 1U);

    Input::SetMultiTouch(true);
    // The second finger's earlier press was dropped, not stored, so it is posted again.
    Input::Post(TouchEvent{1, true, {9, 9}});
    RunFrames();
    EXPECT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::MousePosition(), Vector2(1, 1));
}

}  // namespace
}  // namespace orvane::test
