#include "engine/graphics/Statistics.h"
#include "render/HeroAnimationCamera.h"
#include "render/PictureCameras.h"
#include "support/TheoraFile.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

/// A texture widget of 80 x 60 in the middle of the screen, with an empty child for what feeds it.
class PictureInWidgetTest : public WidgetTest {
protected:
    Ref<SceneObject> AddFrame() {
        widget_ = AddObject("Frame")->Add<TextureWidget>();
        widget_->SetSize(80, 60);
        return SceneObject::Create("Feed", &widget_->Owner());
    }

    Ref<TextureWidget> widget_;
};

class HeroAnimationCameraTest : public PictureInWidgetTest {
protected:
    Ref<HeroAnimationCamera> AddStage() {
        const Ref<SceneObject> stage = AddFrame();
        const Ref<Camera> camera = SceneObject::Create("Camera", stage.Get())->Add<Camera>();
        camera->depth = -5;
        camera->cullingMask = MaskOf(0);
        camera->backgroundColor = kBlue;
        return stage->Add<HeroAnimationCamera>();
    }
    float SlotOfANewStage() {
        const Ref<HeroAnimationCamera> stage = AddStage();
        RunFrames();
        return stage->heroCamera()->Owner().Position().x;
    }
};

TEST_F(HeroAnimationCameraTest, TheWidgetShowsTheModelThatStandsInTheSlot) {
    Run("HeroAnimationCamera.textureScale = 0.51");
    const Ref<HeroAnimationCamera> stage = AddStage();
    AddShape(Mesh::Cube(), {11.38F, 1, 4}, Vector3(1), Paint(kRed));
    RunFrames();
    EXPECT_EQ(widget_->MainTexture()->Size(), Vector2(40, 30));
    EXPECT_THAT(ColorAt(0, 14), IsColor(kRed));
    EXPECT_THAT(ColorAt(0, -14), IsColor(kBlue));
    EXPECT_THAT(ColorAt(50, 0), IsColor(kBlack));

    stage->DestroyNow();
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kBlack)), 200 * 200);
    EXPECT_EQ(GraphicsCounts::Live().borrowedTextures, 0);
}

TEST_F(HeroAnimationCameraTest, SlotsCountOnWrapAndStartAnewOnceAllAreFree) {
    for (const float x : {11.38F, 22.76F, 34.13F}) EXPECT_NEAR(SlotOfANewStage(), x, 0.01F);
    for (HeroAnimationCamera* stage : Root().GetAllInChildren<HeroAnimationCamera>()) stage->Owner().DestroyNow();
    EXPECT_NEAR(SlotOfANewStage(), 11.38F, 0.01F);

    Run("HeroAnimationCamera.index = 2000");
    EXPECT_NEAR(SlotOfANewStage(), 11.38F, 0.01F);
    EXPECT_EQ(Eval<int>("HeroAnimationCamera.stackIndex"), 2);
}

TEST_F(HeroAnimationCameraTest, ATextureThatTheCameraBroughtIsShownAndLeftToItsOwner) {
    const Ref<HeroAnimationCamera> stage = AddStage();
    const Ref<RenderTexture> theirs = RenderTexture::Borrow({8, 8});
    stage->heroCamera()->targetTexture = theirs;
    stage->autoCameraPos = false;
    RunFrames();
    EXPECT_EQ(widget_->MainTexture().Get(), theirs.Get());
    EXPECT_EQ(HeroAnimationCamera::stackIndex, 0);

    stage->Owner().DestroyNow();
    EXPECT_TRUE(theirs->IsBorrowed());
}

TEST_F(HeroAnimationCameraTest, OffsetsCountFromThePlaceFirstSeen) {
    SetGlobal("stage", AddStage());
    Run(R"(role = SceneObject("Role")
           role.localPosition = Vector3(5, 5, 5)
           stage:SetRoleOffsetPos(role, 3, 1, 0)
           stage:SetRoleOffsetPos(role, 0, 1, 0))");
    EXPECT_EQ(Eval<Vector3>("role.localPosition"), Vector3(5, 6, 5));
}

TEST_F(HeroAnimationCameraTest, AHundredStagesLeaveNothingBehind) {
    ExpectNothingPilesUp([&] {
        AddStage();
        RunFrames();
        widget_->Owner().Destroy();
        RunFrames(2);
    });
}

TEST_F(PictureInWidgetTest, AVideosFramesReachTheWidget) {
    const Ref<SceneObject> feed = AddFrame();
    SetGlobal("feed", feed->Add<ViedoPlayerCamera>());
    SceneObject::Create("Player", feed.Get())
        ->Add<VideoPlayer>()
        ->SetClip(MakeAsset<VideoClip>(TheoraFile({kRed, kGreen}, 8)));
    RunFrames();
    Run("feed.videoPlayer:Play()");
    RunFrames();
    EXPECT_THAT(ColorAt(0, 20), IsColor(kRed, 0.05F));
    RunFrames(4);
    EXPECT_THAT(ColorAt(0, 20), IsColor(kGreen, 0.05F));

    feed->DestroyNow();
    EXPECT_FALSE(widget_->MainTexture());
}

TEST_F(PictureInWidgetTest, ACaptureKeepsWhatTheCameraSaw) {
    const Ref<Camera> camera = AddFlatCamera();
    camera->SetEnabled(false);
    const Ref<MeshRenderer> quad = AddQuad({0, 0, 20, 20}, 0, Paint(kRed));
    SetGlobal("capture", camera->Owner().Add<CaptrueCamera>());
    Run("still = capture:GetTexture()");
    quad->Owner().DestroyNow();
    camera->Render();

    EXPECT_THAT(Eval<Color>("still:PixelAt(10, 10)"), IsColor(kRed));
    EXPECT_EQ(Eval<int>("still.width"), 200);
    EXPECT_FALSE(camera->targetTexture);
    EXPECT_THAT(ErrorOf("SceneObject('Blind'):AddComponent('CaptrueCamera'):GetTexture()"), HasSubstr("no camera"));
}

}  // namespace
}  // namespace orvane::test
