/*
 * Runs effect animations for exact numbers of frames and checks position, size and tint. A frame
 * is 1/32 of a second, which binary fractions hold exactly, so positions can be compared for
 * equality.
 */
#include "engine/particles/EffectAnimation.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

using EffectAnimationTest = PixelTest;

TEST_F(EffectAnimationTest, ItChangesThePictureAfterItsDelayAndReplaysFromWhereItBegan) {
    AddFlatCamera();
    const Ref<Material> shared = Paint(kRed);
    SetGlobal("piece", AddQuad({8, 8, 4, 2}, 0, shared)->Owner().Add<EffectAnimation>());
    Run(R"(piece.delay, piece.duration = 0.25, 0.5
           piece.move, piece.turn, piece.endScale = Vector3(20, 0, 0), Vector3(0, 0, 180), Vector3(3, 3, 3)
           piece.endTint = Color(0, 0, 0, 1))");
    for (int round = 0; round < 2; ++round) {
        RunFrames(8);
        EXPECT_EQ(CountPixels(IsColor(kRed)), 8);
        // Halfway through its 16 frames the 4 by 2 quad is twice as large, turned by 90 degrees
        // and centred on (20, 9). It reaches y = 12 only when upright.
        RunFrames(8);
        EXPECT_EQ(CountPixels(IsColor({0.5F, 0, 0, 1})), 32);
        EXPECT_THAT(PixelAt(20, 12), IsColor({0.5F, 0, 0, 1})) << "moved by 10, and upright";
        EXPECT_TRUE(Eval<bool>("piece.animating"));
        RunFrames(8);
        EXPECT_FALSE(Eval<bool>("piece.animating"));
        // The next round finds the same numbers only if the replay goes back to the first pose,
        // not the last.
        Run("piece:Replay()");
    }
    EXPECT_EQ(shared->MainColor(), kRed);
}

TEST_F(EffectAnimationTest, ALoopNeverEndsUnlessItHasNoDuration) {
    const Ref<EffectAnimation> piece = SceneObject::Create("Piece")->Add<EffectAnimation>();
    piece->loop = true;
    piece->move = {8, 0, 0};
    RunFrames(40);
    EXPECT_EQ(piece->Owner().Position().x, 2);
    // A pass without length has no fraction to work out, so even a loop goes straight to its end
    // and stops.
    piece->duration = 0;
    RunFrames();
    EXPECT_FALSE(piece->IsAnimating());
    EXPECT_EQ(piece->Owner().Position().x, 8);
}

}  // namespace
}  // namespace orvane::test
