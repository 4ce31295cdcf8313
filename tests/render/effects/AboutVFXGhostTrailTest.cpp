/*
 * Moves a square that leaves fading copies of itself, and samples or counts pixels to see where
 * the copies stand and how strong they are. With 32 frames to the second, the fixture's times make
 * a copy due every 4 frames, keep it at full strength for 8 and fade it during 8 more. Tests
 * change these fields through the script global trail.
 */
#include "engine/graphics/Statistics.h"
#include "render/effects/AboutVFXGhostTrail.h"
#include "support/PixelTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

/// A green square of 8 pixels that hangs on one bone, and leaves a red afterimage every fourth frame.
class AboutVFXGhostTrailTest : public PixelTest {
protected:
    AboutVFXGhostTrailTest() {
        // So far off that the shader sees every part of the square head-on.
        AddFlatCamera()->Owner().SetPosition({32, 32, -900});
        const Ref<SkinnedMeshRenderer> skin = hero_->Add<SkinnedMeshRenderer>();
        // Works on a copy, as SetSkin would otherwise change the quad that Mesh::Quad() hands out.
        // All four corners hang fully on the one bone, so moving it moves the whole square.
        skin->sharedMesh = MakeAsset<Mesh>(Mesh::Quad()->Shape());
        skin->sharedMesh->SetSkin({std::vector(4, Skin::Influences{{{.bone = 0, .weight = 1}}}), {Matrix4()}});
        skin->bones = {bone_};
        skin->SetSharedMaterials({Paint(kGreen)});
        hero_->SetLocalScale(Vector3(8));
        hero_->SetPosition({8, 8, 0});

        const Ref<Material> ghost = MakeAsset<Material>(SampleAsset("Shader/Afterimage.shader").As<Shader>());
        ghost->SetMainColor(kRed);
        SetGlobal("ghost", ghost);
        SetGlobal("hero", hero_);
        Run(R"(trail = hero:AddComponent('AboutVFXGhostTrail')
               trail.ghostMaterial, trail.openGhostTrail = ghost, true
               trail.intervalTime, trail.lifeTime, trail.fadeTime = 0.125, 0.25, 0.25)");
    }

    static testing::Matcher<Color> IsGhost(float opacity) { return IsColor({0.45F * opacity, 0, 0, 1}); }

    Ref<SceneObject> hero_ = SceneObject::Create("Hero");
    Ref<SceneObject> bone_ = SceneObject::Create("Bone", hero_.Get());
};

TEST_F(AboutVFXGhostTrailTest, AnAfterimageKeepsItsPoseAndPlaceThenFadesOut) {
    // The hero is scaled by 8, so 2 units of the bone are 16 pixels: the square is centred at y 8
    // + 16 = 24.
    bone_->SetLocalPosition({0, 2, 0});
    RunFrames(4);
    EXPECT_THAT(PixelAt(8, 24), IsColor(kGreen)) << "it does not cover the hero";
    Run("trail.openGhostTrail = false");
    bone_->SetLocalPosition({});
    hero_->SetPosition({40, 8, 0});
    RunFrames(8);
    EXPECT_EQ(CountPixels(IsGhost(1)), 64);
    RunFrames(4);
    EXPECT_THAT(PixelAt(8, 24), IsGhost(0.5F));
    RunFrames(5);
    EXPECT_EQ(CountPixels(Not(IsColor(kBlack))), 64);
    // Fading must not write to the material given by the script, which later afterimages start
    // from.
    EXPECT_EQ(Eval<float>("ghost:GetFloat('_Opacity')"), 1);
}

TEST_F(AboutVFXGhostTrailTest, OneIsLeftInEachIntervalInWhichTheObjectHasMoved) {
    Run("trail.lifeTime = 10");
    RunFrames(12);
    // At rest one was left in frame 4 and none in frames 8 and 12. The nine moves cover frames 13
    // to 21, with intervals ending in 16 and 20, at x 24 and 40. With the first at x 8 this makes
    // three, none overlapping.
    for (int frame = 0; frame < 9; ++frame) {
        hero_->Translate({4, 0, 0});
        RunFrames();
    }
    hero_->SetPosition({8, 50, 0});
    RunFrames();
    EXPECT_EQ(CountPixels(IsGhost(1)), 3 * 64);
}

TEST_F(AboutVFXGhostTrailTest, WithoutAFadeTimeTheyGoAtOnceAndLeaveNothingBehind) {
    Run("trail.intervalTime, trail.lifeTime = 0, 0");
    int use = 0;
    ExpectNothingPilesUp([&] {
        Run(std::string("trail.fadeTime = ") + std::array{"0", "-1", "0/0"}[use % 3]);
        // The place alternates between x 16 and 0, since an afterimage needs a move.
        hero_->SetPosition({++use % 2 * 16, 8, 0});
        RunFrames();
        const GraphicsCounts withGhost = GraphicsCounts::Live();
        RunFrames();
        // The afterimage is gone one frame later, which changes the counts. A fadeTime of 0, below
        // 0 or NaN must not keep it alive.
        EXPECT_NE(GraphicsCounts::Live(), withGhost);
    });
}

TEST_F(AboutVFXGhostTrailTest, WithoutAMaterialNoneIsMadeAndScriptsCanMakeItemsOfTheirOwn) {
    Run("trail.ghostMaterial = nil");
    RunFrames(4);
    hero_->SetPosition({40, 8, 0});
    RunFrames();
    EXPECT_THAT(PixelAt(8, 8), IsColor(kBlack));

    Run(R"(local item = AboutVFXGhostItem(Mesh.Quad(), hero.localToWorld, ghost)
           item.Age = 2
           assert(item.Mesh == Mesh.Quad() and item.Matrix == hero.localToWorld and item.Mat == ghost)
           assert(item.Age == 2 and item.FadeLerp == 0 and item.Alpha == 1))");
}

}  // namespace
}  // namespace orvane::test
