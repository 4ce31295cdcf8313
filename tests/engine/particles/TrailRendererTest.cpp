/*
 * Moves an object at a steady pace and checks the strip its trail leaves behind. The lifetime of
 * 0.25 is 8 frames, so at 4 pixels a frame the strip is 32 pixels long.
 */
#include "engine/particles/TrailRenderer.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class TrailRendererTest : public PixelTest {
protected:
    TrailRendererTest() {
        AddFlatCamera();
        SetGlobal("trail", trail_);
        trail_->SetSharedMaterials({Paint(kWhite, "Transparent")});
        Run("trail.lifetime, trail.startWidth, trail.endWidth = 0.25, 4, 4");
    }

    /// From x = 0 to 48, by 4 pixels a frame.
    void Fly() const {
        for (int x = 0; x <= 48; x += 4) {
            trail_->Owner().SetPosition({x, 32, 0});
            RunFrames();
        }
    }

    Ref<TrailRenderer> trail_ = SceneObject::Create("Arrow")->Add<TrailRenderer>();
};

TEST_F(TrailRendererTest, ItCoversTheWayOfItsLifetimeAndCatchesUpWithAnObjectAtRest) {
    Fly();
    EXPECT_EQ(CountPixels(IsColor(kWhite)), 32 * 4);
    // At rest the tail keeps coming: after 4 frames half the length is left, after 8 none.
    RunFrames(4);
    EXPECT_EQ(CountPixels(IsColor(kWhite)), 16 * 4);
    RunFrames(4);
    EXPECT_EQ(CountPixels(IsColor(kWhite)), 0);
}

TEST_F(TrailRendererTest, WidthAndColourRunFromTheObjectToTheTail) {
    Run("trail.startWidth, trail.startColor, trail.endColor = 16, Color(1, 0, 0, 1), Color(0, 0, 1, 1)");
    Fly();
    // The strip is 16 wide at x = 48 and so reaches y = 40 there. At its tail, x = 16, it is 4
    // wide and ends at 34, which leaves y = 35 black.
    EXPECT_THAT(PixelAt(47, 38), IsColor(kRed, 0.05F));
    EXPECT_THAT(PixelAt(16, 32), IsColor(kBlue, 0.05F));
    EXPECT_THAT(PixelAt(16, 35), IsColor(kBlack));
}

TEST_F(TrailRendererTest, ALeapLeavesNoStreakAfterClearingOrDisabling) {
    for (const auto* forget : {"trail:Clear()", "trail.enabled = false trail.enabled = true"}) {
        Fly();
        // Must come before the leap, or the trail would join the old place to the new one.
        Run(forget);
        trail_->Owner().SetPosition({5, 5, 0});
        RunFrames();
        EXPECT_EQ(CountPixels(IsColor(kWhite)), 0) << forget;
    }
}

}  // namespace
}  // namespace orvane::test
