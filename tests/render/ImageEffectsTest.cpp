#include "render/ImageEffects.h"
#include "support/PixelTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

class ImageEffectsTest : public PixelTest {
protected:
    /// Adds an effect as a level does, with its shader set before it is enabled.
    template <class Effect>
    Ref<Effect> Add(const Ref<Shader>& shader) {
        camera_->Owner().SetActive(false);
        Ref<Effect> effect = camera_->Owner().Add<Effect>();
        effect->shader = shader;
        camera_->Owner().SetActive(true);
        return effect;
    }
    static Ref<Shader> Sample(const std::string& name) {
        return SampleAsset("Shader/" + name + ".shader").As<Shader>();
    }

    Ref<Camera> camera_ = AddFlatCamera();
};

TEST_F(ImageEffectsTest, BloomSpreadsABrightSpotAndLeavesADimOne) {
    AddQuad({8, 8, 8, 8}, 0, Paint(kWhite));
    AddQuad({40, 40, 8, 8}, 0, Paint({0.4F, 0.4F, 0.4F, 1}));
    const Ref<BloomEffect> bloom = Add<BloomEffect>(Sample("Bloom"));
    bloom->bloomColor = kGreen;
    bloom->bloomFactor = 2;
    RunFrames();
    EXPECT_THAT(PixelAt(17, 12), IsColor({0, 0.25F, 0, 1}, 0.15F));
    EXPECT_THAT(PixelAt(12, 17), IsColor(PixelAt(17, 12)));
    EXPECT_THAT(PixelAt(49, 44), IsColor(kBlack));
    EXPECT_THAT(PixelAt(25, 12), IsColor(kBlack));

    bloom->downSample = 2;
    RunFrames();
    EXPECT_GT(PixelAt(25, 12).g, 0.03F);
    for (const int absurd : {-1, 99}) {
        bloom->downSample = absurd;
        RunFrames();
        EXPECT_THAT(PixelAt(12, 12), IsColor(kWhite));
    }
}

TEST_F(ImageEffectsTest, TheWaveMovesPixelsInItsRingAndEndsOnTime) {
    for (float x = 0; x < 64; x += 4) AddQuad({x, 0, 2, 64}, 0, Paint(kWhite));
    const Ref<CameraEffect> wave = Add<CameraEffect>(Sample("Wave"));
    wave->SetEnabled(false);
    wave->waveSpeed = 2;
    wave->SetEnabled(true);
    RunFrames(10);
    wave->SetEnabled(false);
    wave->SetEnabled(true);

    RunFrames(2);
    const int moved = CountPixels(Not(testing::AnyOf(IsColor(kWhite), IsColor(kBlack))));
    EXPECT_GT(moved, 300);
    EXPECT_THAT(PixelAt(1, 1), IsColor(kWhite)) << "the ring has not reached the corner";
    RunFrames(13);
    EXPECT_TRUE(wave->IsEnabled());
    RunFrames();
    EXPECT_FALSE(wave->IsEnabled());
    EXPECT_EQ(CountPixels(IsColor(kWhite)), 64 * 32);
}

TEST_F(ImageEffectsTest, TheRadialBlurSmearsAwayFromItsCentreAndFurtherWithEachIteration) {
    AddQuad({40, 28, 8, 8}, 0, Paint(kWhite));
    SetGlobal("blur", Add<SelvoRadialBlur>(Sample("RadialBlur")));
    const auto reachWith = [](std::string_view settings) {
        Run(settings);
        RunFrames();
        int x = 63;
        while (PixelAt(x, 32).r < 0.02F && x > 0) --x;
        return x;
    };
    const int once = reachWith("blur.blurStrength = 100");
    EXPECT_GT(once, 48);
    EXPECT_THAT(PixelAt(38, 32), IsColor(kBlack));
    const int twice = reachWith("blur.iteration = 2");
    EXPECT_GT(twice, once);
    EXPECT_GT(reachWith("blur.iteration = 3"), twice);
    EXPECT_EQ(reachWith("blur.iteration, blur.center = -5, Vector2(1, 0.5)"), 47);
}

TEST_F(ImageEffectsTest, WithoutAMaterialThePicturePassesThrough) {
    AddQuad({0, 0, 8, 8}, 0, Paint(kRed));
    const Ref<CameraEffect> wave = Add<CameraEffect>(nullptr);
    Add<BloomEffect>(nullptr);
    const Ref<SelvoRadialBlur> blur = Add<SelvoRadialBlur>(nullptr);
    RunFrames();

    EXPECT_EQ(CountPixels(IsColor(kRed)), 64);
    EXPECT_FALSE(wave->IsEnabled());
    EXPECT_TRUE(blur->IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre("shader missing!"));
}

TEST_F(ImageEffectsTest, AHundredUsesLeaveNothingBehind) {
    const Ref<Shader> shaders[] = {Sample("Wave"), Sample("Bloom"), Sample("RadialBlur")};
    ExpectNothingPilesUp([&] {
        const Ref<Component> effects[] = {Add<CameraEffect>(shaders[0]), Add<BloomEffect>(shaders[1]),
                                          Add<SelvoRadialBlur>(shaders[2])};
        Run("ScreenEffect.instance:Fade(nil, nil, Color.black, 0.01, 0, 0)");
        RunFrames();
        for (const Ref<Component>& effect : effects) effect->Destroy();
        RunFrames();
    });
}

}  // namespace
}  // namespace orvane::test
