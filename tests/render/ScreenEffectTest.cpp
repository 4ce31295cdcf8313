/*
 * Starts full-screen fades from a script and reads the cover's strength off a pixel, frame by
 * frame. Red over a blue background makes the red channel equal to the opacity, and the events
 * note the frame in which each callback came.
 */
#include "render/ScreenEffect.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class ScreenEffectTest : public PixelTest {
protected:
    ScreenEffectTest() {
        AddFlatCamera()->backgroundColor = kBlue;
        SetGlobal("step", kStep);
        Run(R"(
            events = ""
            function Fade(...)
                local function note(what) return function() events = events .. what .. Clock.frame .. " " end end
                ScreenEffect.instance:Fade(note("done"), note("middle"), ...)
            end)");
    }

    /// How much red covers the blue in each of the next frames.
    static void ExpectCover(std::initializer_list<float> amounts) {
        for (const float red : amounts) {
            RunFrames();
            EXPECT_THAT(PixelAt(3, 60), IsColor({red, 0, 1 - red, 1})) << "in frame " << Eval<int>("Clock.frame");
        }
    }
};

TEST_F(ScreenEffectTest, AFadeRisesToTheColoursOpacityHoldsAndFalls) {
    RunFrames();
    // The times are those of the rise, the fall and the hold, in that order. Full cover is first
    // drawn in frame 4, and the middle callback follows in frame 5.
    Run("Fade(Color(1, 0, 0, 0.8), 4 * step, 2 * step, 2 * step)");
    ExpectCover({0.4F, 0.6F, 0.8F, 0.8F, 0.8F, 0.4F, 0, 0});
    EXPECT_EQ(Eval<std::string>("events"), "middle5 done9 ");
}

TEST_F(ScreenEffectTest, PhasesWithoutTimeAreLeftOut) {
    RunFrames();
    Run("Fade(Color(1, 0, 0), 0, -1, 0 / 0)");
    EXPECT_EQ(Eval<std::string>("events"), "middle1 done1 ");
    ExpectCover({0});

    // Fades overlap instead of replacing each other: two layers of 0.5 leave 0.5 * 0.5 of the
    // blue, so red is 0.75.
    Run("for i = 1, 2 do ScreenEffect.instance:Fade(nil, nil, Color(1, 0, 0, 0.5), 0, 0, 3 * step) end");
    ExpectCover({0.75F, 0.75F, 0});
}

}  // namespace
}  // namespace orvane::test
