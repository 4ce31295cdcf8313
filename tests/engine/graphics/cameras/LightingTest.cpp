/*
 * Checks lighting, fog, shadows and gizmos by the pixels they leave. The lighting tests start from
 * one lit wall of known brightness, change settings and compare the result with a value worked out
 * from the geometry. The gizmo tests run once as the editor and once as Android, where nothing may
 * be drawn.
 */
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/cameras/Lighting.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

auto IsGrey(float level) {
    return IsColor({level, level, level, 1});
}

/// A white wall 20 ahead of the camera, in a light from the left whose rays meet it at 45 degrees.
class LightingTest : public PixelTest {
protected:
    LightingTest() {
        air_->ambient = {0.2F, 0.2F, 0.2F, 1};
        light_->Owner().SetEulerAngles({0, 45, 0});
    }

    // Ambient light plus the cosine of 45 degrees.
    static constexpr float kLit = 0.2F + 0.7071F;

    Ref<Camera> camera_ = AddFlatCamera();
    Ref<MeshRenderer> wall_ = AddQuad({0, 0, 64, 64}, 10, Paint(kWhite, "Lit"));
    Ref<Light> light_ = SceneObject::Create("Sun")->Add<Light>();
    Ref<Atmosphere> air_ = SceneObject::Create("Air")->Add<Atmosphere>();
};

TEST_F(LightingTest, ASurfaceTakesTheLightOfItsLayerUnlessTheDetailIsTooLow) {
    RunFrames();
    EXPECT_THAT(PixelAt(8, 8), IsGrey(kLit));
    // The wall is not on layer 3, so only the ambient light is left.
    light_->cullingMask = MaskOf(3);
    RunFrames();
    EXPECT_THAT(PixelAt(8, 8), IsGrey(0.2F));
    Shader::SetMaximumDetail(100);
    RunFrames();
    EXPECT_THAT(PixelAt(8, 8), IsGrey(1));
}

TEST_F(LightingTest, FogThickensWithDistanceInEitherMode) {
    air_->fog = true;
    air_->fogColor = kBlack;
    air_->fogStart = 10;
    air_->fogEnd = 50;
    air_->fogDensity = 0.05F;
    RunFrames();
    // At a distance of 20 the exponent is 0.05 * 20 = 1. Linear fog leaves (50 - 20) / (50 - 10) =
    // 0.75. Since the fog is black, what is left of the wall's light is all that shows.
    EXPECT_THAT(PixelAt(8, 8), IsGrey(kLit * std::exp(-1.0F)));
    // The mode belongs to the class, not to one atmosphere as the other fog settings do.
    Atmosphere::fogMode = FogMode::Linear;
    RunFrames();
    EXPECT_THAT(PixelAt(8, 8), IsGrey(kLit * 0.75F));
}

TEST_F(LightingTest, AShadowFallsWhereGeometrySaysUnderEverySetting) {
    light_->shadowStrength = 1;
    // The rays go one unit right for each unit of depth, so a caster 10 in front of the wall
    // throws its shadow 10 to the right, from x 10 to 20 onto 20 to 30. The caster hides 200
    // pixels of the wall and the shadow darkens another 200; the tolerance is for the edges.
    AddQuad({10, 20, 10, 20}, 0, Paint(kRed));
    for (const ShadowFit fit : {ShadowFit::Stable, ShadowFit::Close}) {
        for (const int cascades : {0, 2, 4}) {
            Quality::shadowFit = fit;
            Quality::shadowCascades = cascades;
            RunFrames();
            EXPECT_THAT(PixelAt(25, 30), IsGrey(0.2F)) << cascades;
            EXPECT_NEAR(CountPixels(IsGrey(kLit)), 64 * 64 - 2 * 200, 10) << cascades;
        }
    }
}

TEST_F(LightingTest, EachSwitchTakesTheShadowAway) {
    const Ref<MeshRenderer> caster = AddQuad({10, 20, 10, 20}, 0, Paint(kRed));
    // Of the two shadow distances, 40 reaches past the wall at 20 and 15 ends before it.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { light_->shadowStrength = on ? 1 : 0; },
        [&](bool on) { caster->castShadows = on; },
        [&](bool on) { wall_->receiveShadows = on; },
        [&](bool on) { camera_->lightingPath = on ? LightingPath::Forward : LightingPath::VertexLit; },
        [](bool on) { Quality::shadowDistance = on ? 40 : 15; },
        [](bool on) { Quality::SetLevel(on ? 1 : 0); },
    };
    for (const auto& turn : switches) {
        // Off comes before on, so each switch leaves the shadow in place for the next one.
        for (const bool on : {false, true}) {
            turn(on);
            RunFrames();
            EXPECT_THAT(PixelAt(25, 30), IsGrey(on ? 0.2F : kLit)) << &turn - switches;
        }
    }
}

struct Marker : Component, GizmoHandler {
    void OnGizmos() override { Gizmos::Cube({16, 16, 0}, Vector3(8), kRed); }
};

class GizmosTest : public PixelTest, public testing::WithParamInterface<PlatformKind> {
protected:
    GizmosTest() : PixelTest(64, 64, GetParam()) {}
};

TEST_P(GizmosTest, ShowOnlyInTheEditorAndLinesLastTheirTime) {
    AddFlatCamera()->Owner().SetTag("MainCamera");
    const Ref<Marker> marker = SceneObject::Create("Marker")->Add<Marker>();
    // Lasts two steps, so it still shows in the second frame and is gone in the third.
    Gizmos::Line({0, 48, 0}, {64, 48, 0}, kGreen, 2 * kStep);
    const int shown = GetParam() == PlatformKind::Editor ? 1 : 0;
    RunFrames(2);
    EXPECT_EQ(CountPixels(IsColor(kRed, 0.2F)), shown * 8 * 8);
    EXPECT_EQ(CountPixels(IsColor(kGreen)), shown * 2 * 64);

    marker->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kBlack)), 64 * 64);
}

INSTANTIATE_TEST_SUITE_P(Platforms, GizmosTest, testing::Values(PlatformKind::Editor, PlatformKind::Android));

}  // namespace
}  // namespace orvane::test
