#include "engine/graphics/Drawing.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/model/Model.h"
#include "render/FlatMirror.h"
#include "support/PixelTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

/// A pond at the height 1, seen from above and in front against a blue sky.
class FlatMirrorTest : public PixelTest {
protected:
    FlatMirrorTest() : PixelTest(128, 96) {
        camera_->backgroundColor = kBlue;
        camera_->Owner().SetPosition({1, 5, -8});
        camera_->Owner().LookAt({0, 1, 0});
        mirror_->mirrorCamera = camera_;
    }

    Color SeenAt(Vector3 world) const {
        const Vector3 point = camera_->WorldToScreen(world);
        return PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    Ref<Texture> Reflection() const { return pond_->SharedMaterial()->GetTexture("_ReflectionTex"); }

    Ref<Camera> camera_ = SceneObject::Create("Camera")->Add<Camera>();
    Ref<MeshRenderer> pond_ =
        AddShape(SampleAsset("Scenery/Props.glb")->Part("Floor").As<Mesh>(), {0, 1, 0}, {30, 1, 12},
                 MakeAsset<Material>(SampleAsset("Shader/Mirror.shader").As<Shader>()));
    Ref<FlatMirror> mirror_ = pond_->Owner().Add<FlatMirror>();
};

TEST_F(FlatMirrorTest, ShowsWhatStandsAboveItWhereGeometrySaysAndNothingFromBelow) {
    AddQuad({1.5F, 2.5F, 1, 1}, 0, Paint(kRed));  // one-sided, so it shows only if the culling is inverted
    AddShape(Mesh::Cube(), {0, 0, 2}, Vector3(1), Paint(kGreen));
    const Ref<MeshRenderer> water = AddShape(Mesh::Cube(), {-2, 3, 0}, Vector3(1), Paint(kRed));
    water->Owner().SetLayer(FlatMirror::kWaterLayer);
    RunFrames();

    EXPECT_THAT(SeenAt({2, 3, 0}), IsColor(kRed));
    EXPECT_THAT(SeenAt({2, -0.86F, 0}), IsColor(kRed));
    EXPECT_THAT(SeenAt({2, -1.7F, 0}), IsColor(kBlue));
    EXPECT_THAT(SeenAt({2.8F, -0.86F, 0}), IsColor(kBlue));
    EXPECT_THAT(SeenAt({-2, -0.86F, 0}), IsColor(kBlue));
    EXPECT_EQ(CountPixels(IsColor(kGreen, 0.5F)), 0);
}

TEST_F(FlatMirrorTest, ItsTextureFollowsItsCameraAndSize) {
    mirror_->mirrorCamera = nullptr;
    RunFrames();
    EXPECT_FALSE(Reflection());

    mirror_->mirrorCamera = camera_;
    RunFrames();
    const Ref<Texture> first = Reflection();
    EXPECT_EQ(first->Width(), 256);
    mirror_->m_TextureSize = 32;
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(Reflection()->Width(), 32);
}

TEST_F(FlatMirrorTest, AFailedReflectionPutsEverythingBack) {
    mirror_->m_TextureSize = 0;
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("each side")));
    EXPECT_FALSE(Drawing::IsCullingInverted());
    EXPECT_EQ(Quality::pixelLightCount, 1);

    mirror_->m_TextureSize = 16;
    RunFrames();
    EXPECT_TRUE(Reflection());
}

TEST_F(FlatMirrorTest, AHundredUsesLeaveNothingBehind) {
    mirror_->m_TextureSize = 16;
    ExpectNothingPilesUp([&] {
        mirror_->SetEnabled(true);
        RunFrames();
        mirror_->SetEnabled(false);
    });
}

}  // namespace
}  // namespace orvane::test
