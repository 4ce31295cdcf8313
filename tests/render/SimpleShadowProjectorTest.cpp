/*
 * Checks a shadow that is rendered from a target into a texture and projected onto a wall, by
 * counting pixels and by recording the frames in which the shadow is rendered. The target is on
 * layer 9, which the shadow's culling mask selects and the projector ignores, so the target
 * darkens the wall but not itself. Tests set trfTarget when they want a shadow; until then none is
 * drawn.
 */
#include "engine/core/frame/Clock.h"
#include "engine/graphics/Statistics.h"
#include "render/SimpleShadowProjector.h"
#include "support/PixelTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

constexpr Color kShadow{0.5F, 0.5F, 0.5F, 1};

struct RenderCounter : Component, AfterRenderHandler {
    void OnAfterRender(Camera& /*camera*/) override { frames.push_back(Clock::Frame()); }

    std::vector<std::int64_t> frames;
};

/// A red target 12 in front of a white wall, with the projector's rays at 45 degrees from the left.
class SimpleShadowProjectorTest : public PixelTest {
protected:
    SimpleShadowProjectorTest() {
        AddFlatCamera();
        AddQuad({0, 0, 64, 64}, 12, Paint(kWhite));
        target_->SetLayer(9);
        const Ref<Projector> projector = object_->Add<Projector>();
        projector->orthographic = true;
        projector->ignoreLayers = MaskOf(9);
        projector->material = MakeAsset<Material>(SampleAsset("Shader/ProjectorShadow.shader").As<Shader>());
        SetGlobal("shadow", object_->Add<SimpleShadowProjector>());
        SetGlobal("target", target_);
        Run(R"(
            shadow.projectorWidth, shadow.projectorHeight = 128, 64
            shadow.projectorAngle, shadow.offsetPos = Vector3(0, 45, 0), Vector3(0, 0, -10)
            shadow:UpdateAngle()
            shadow:SetOrthographicSize(10)
            shadow:SetCullingMask(Layers.MaskOf(9)))");
    }

    Ref<SceneObject> target_ = AddQuad({10, 10, 8, 8}, 0, Paint(kRed))->Owner();
    Ref<SceneObject> object_ = SceneObject::Create("Shadow");
};

TEST_F(SimpleShadowProjectorTest, TheShadowFollowsItsTarget) {
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kWhite)), 64 * 64 - 64) << "no target, no shadow";

    Run("shadow.trfTarget = target");
    RunFrames();
    // The target spans 10 to 18 in both directions. Over a depth of 12 a ray at 45 degrees moves
    // 12 to the right, so the shadow spans 22 to 30 and its middle is (26, 14).
    EXPECT_THAT(PixelAt(26, 14), IsColor(kShadow));
    EXPECT_NEAR(CountPixels(IsColor(kShadow, 0.2F)), 64, 8);
    EXPECT_EQ(CountPixels(IsColor(kRed)), 64);

    target_->Translate({20, 30, 0});
    RunFrames();
    EXPECT_THAT(PixelAt(26, 14), IsColor(kWhite));
    EXPECT_THAT(PixelAt(46, 44), IsColor(kShadow));
}

TEST_F(SimpleShadowProjectorTest, ATargetAtRestIsRenderedInEveryThirdFrame) {
    const Ref<RenderCounter> counter = object_->Add<RenderCounter>();
    Run("shadow.trfTarget = target");
    RunFrames(7);
    target_->Translate({1, 0, 0});
    RunFrames(3);
    // Frames 1, 4, 7 and 10 are the regular beat. The move makes frame 8 render as well but does
    // not shift the beat, or the next would be 11.
    EXPECT_THAT(counter->frames, ElementsAre(1, 4, 7, 8, 10));

    EXPECT_TRUE(Eval<bool>("shadow:GetShadowRT() == shadow:GetRenderTexture() and shadow:GetShadowRT().width == 128"));
    object_->DestroyNow();
    EXPECT_EQ(GraphicsCounts::Live().borrowedTextures, 0);
}

TEST_F(SimpleShadowProjectorTest, AHundredClonesLeaveNothingBehind) {
    Run("shadow.trfTarget = target");
    // With this object inactive, the shadow at the checked pixel can come only from the clone,
    // which takes over trfTarget.
    object_->SetActive(false);
    ExpectNothingPilesUp([&] {
        const Ref<SceneObject> clone = object_->Clone();
        clone->SetActive(true);
        RunFrames();
        EXPECT_THAT(PixelAt(26, 14), IsColor(kShadow));
        clone->DestroyNow();
    });
}

}  // namespace
}  // namespace orvane::test
