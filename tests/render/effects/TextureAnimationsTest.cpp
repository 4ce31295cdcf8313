/*
 * Fills the screen with a texture of four colours, so that the pixels tell which part of it a
 * component shows. Each component is expected to work on a material of its own and leave the
 * shared one as it was. The sheet test depends on the exact clock, and therefore on its count of
 * frames.
 */
#include "engine/core/frame/Clock.h"
#include "render/effects/TextureAnimations.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

/// The screen is filled with a texture whose top row is red and green, and whose bottom row is blue and white.
class TextureAnimationsTest : public PixelTest {
protected:
    TextureAnimationsTest() {
        Image picture(2, 2, Pixel::From(kWhite));
        picture.At(0, 1) = Pixel::From(kRed);
        picture.At(1, 1) = Pixel::From(kGreen);
        picture.At(0, 0) = Pixel::From(kBlue);
        const Ref<Texture> texture = MakeAsset<Texture>(std::move(picture));
        // Without smoothing each texel stays a flat colour, which the exact pixel counts need.
        texture->filter = TextureFilter::Nearest;
        shared_->SetMainTexture(texture.Get());
        AddFlatCamera();
    }

    Ref<Material> shared_ = Paint(kWhite);
    Ref<SceneObject> quad_ = AddQuad({0, 0, 64, 64}, 0, shared_)->Owner();
};

TEST_F(TextureAnimationsTest, TheTextureSlidesInItsOwnMaterialAndStartsAgainWhenEnabled) {
    const Ref<UvAnimation> slide = quad_->Add<UvAnimation>();
    slide->xspeed = 2;
    RunFrames(8);
    EXPECT_THAT(PixelAt(8, 56), IsColor(kGreen));
    EXPECT_EQ(shared_->TextureOffset("_MainTex"), Vector2());

    slide->SetEnabled(false);
    slide->SetEnabled(true);
    // Had the offset carried on from before, this corner would still be green; a single frame from
    // zero is too short to leave red.
    RunFrames();
    EXPECT_THAT(PixelAt(8, 56), IsColor(kRed));
}

TEST_F(TextureAnimationsTest, ARollFreesItsCopyOfTheMaterial) {
    const Ref<UvRoll> roll = quad_->Add<UvRoll>();
    const Ref<Material> copy = roll->material();
    ASSERT_TRUE(copy);
    roll->DestroyNow();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(shared_);
}

TEST_F(TextureAnimationsTest, ASheetShowsTheNearestCellWithHalvesToTheEvenOne) {
    const Ref<AnimationSpriteSheetNew> sheet = quad_->Add<AnimationSpriteSheetNew>();
    sheet->uvX = sheet->uvY = 2;
    sheet->fps = 16;
    RunFrames(8);
    ASSERT_EQ(Clock::Time(), 8 * kStep);
    // The position in cells is half the frame number. Frames 9 to 15 give 4.5, 5, 5.5, 6, 6.5, 7
    // and 7.5, which round to 4, 5, 6, 6, 6, 7 and 8, and modulo four cells to 0, 1, 2, 2, 2, 3
    // and 0.
    for (const Color expected : {kRed, kGreen, kBlue, kBlue, kBlue, kWhite, kRed}) {
        RunFrames();
        EXPECT_EQ(CountPixels(IsColor(expected)), 64 * 64) << Clock::Frame();
    }

    // Frame 16 falls at half a second, so 2^39 cells have passed, a multiple of four, which is the
    // first cell again.
    sheet->fps = 0x1p40F;
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kRed)), 64 * 64) << "more cells have passed than an int can count";
    sheet->uvX = 0;
    RunFrames();
    // With no columns the sheet leaves the tiling of the last cell it showed, the red one at the
    // top left.
    EXPECT_EQ(OwnMaterialOf(*quad_)->Tiling("_MainTex"), Vector4(0.5F, 0.5F, 0, 0.5F));
}

TEST_F(TextureAnimationsTest, WithoutARendererTheyDoNothing) {
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    bare->Add<UvRoll>();
    bare->Add<AnimationSpriteSheetNew>();
    RunFrames(2);
    // Destroying them matters as well, since there is no copied material to free.
    bare->DestroyNow();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace orvane::test
