/*
 * Draws one large red particle below a clipping panel and measures which pixels stay red once a
 * clipper has passed the panel's area to the clip shader. The shader reaches the material in two
 * ways: the first case lets the clipper fetch it when the shader store has it, the second sets it
 * directly. The area is refreshed at intervals and not in each frame, so the frame counts lie just
 * before, on or beyond such a refresh.
 */
#include "app/Engine.h"
#include "assets/Resourcer.h"
#include "engine/core/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "render/effects/ParticleClippers.h"
#include "support/Package.h"
#include "support/SampleAssets.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

const std::string kClipShader = "Shader/Particles Additive Clip.shader";

/// A soft panel of 60 x 40 around (30, -20), with one still particle that would fill the screen.
class ParticleClippersTest : public WidgetTest {
protected:
    ParticleClippersTest() {
        Root().SetPosition({7, 9, 0});
        panel_->clipping = Clipping::Soft;
        panel_->Owner().SetLocalPosition({20, -20, 0});
        // The clip centre is the panel's position plus this offset: 20 + 10 = 30 across and -20 +
        // 0 = -20 up.
        panel_->SetClipOffset({10, 0});
        system_->SetSharedMaterials({Paint(kRed, "Additive")});
        system_->burst = 1;
        system_->emissionRate = system_->startSpeed = 0;
        system_->startSize = system_->startLifetime = 10;
    }

    void ExpectRedOnlyAround(float x, float y) const {
        // The exact count together with two opposite corners pins the rectangle: no red can lie
        // outside it without one of the three checks failing.
        EXPECT_EQ(CountPixels(IsColor(kRed)), 60 * 40);
        EXPECT_THAT(ColorAt(x - 30, y - 20), IsColor(kRed));
        EXPECT_THAT(ColorAt(x + 29, y + 19), IsColor(kRed));
    }

    Ref<Panel> panel_ = AddClippingPanel("Panel", {60, 40});
    Ref<ParticleSystem> system_ = AddObject("Sparks", {}, &panel_->Owner())->Add<ParticleSystem>();
};

TEST_F(ParticleClippersTest, AParticleStaysInsideItsPanelOnceTheShaderStoreHasTheShader) {
    panel_->Owner().Add<ParticleSystemClipperAdd>();
    const Ref<MeshRenderer> mesh = MeshRenderer::AddTo(*AddObject("Mesh", {}, &panel_->Owner()), {}, Paint(kBlue));
    // The clipper starts before its shader can be loaded, and must pick it up later without being
    // added again.
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kRed)), 200 * 200) << "unclipped, rather than gone";

    MakePackage(App(), {{kClipShader, ReadFile(SampleContentFolder() / kClipShader)}});
    AssetMgr::useUpdate = true;
    SceneObject::Create("Shell")->Add<Engine>();
    Run("assert(Resourcer.GetAsset('Shader/Shader')) Resourcer.WarmupShader()");
    RunFrames(17);
    ExpectRedOnlyAround(30, -20);
    // The mesh below the panel gets the clip shader too, although it is no particle system.
    EXPECT_EQ(mesh->SharedMaterial()->shader->FullName(), ParticleSystemClipperAdd::ShaderName);
}

TEST_F(ParticleClippersTest, TheAreaFollowsThePanelEveryHalfSecondUntilTheClipperIsDestroyed) {
    system_->SharedMaterial()->shader = SampleAsset(kClipShader).As<Shader>();
    const Ref<ParticleSystemClipperTwo> clipper = panel_->Owner().Add<ParticleSystemClipperTwo>();
    RunFrames();
    ExpectRedOnlyAround(30, -20);
    panel_->Owner().SetLocalPosition({-50, 30, 0});
    // The refresh is due 16 frames after the first, so 15 frames still show the old area and one
    // more shows the new centre, -50 + 10 = -40.
    RunFrames(15);
    ExpectRedOnlyAround(30, -20);
    RunFrames();
    ExpectRedOnlyAround(-40, 30);

    clipper->DestroyNow();
    SetGlobal("panel", &panel_->Owner());
    // The bounds are fractions of half the screen: 0.3 of 100 pixels is 30, which gives the same
    // 60 x 40 area around the middle. The 17 frames that follow are longer than one refresh, so a
    // clipper still at work would overwrite it.
    Run("Util.SetAreaParticleSystem(panel, -0.3, -0.2, 0.3, 0.2)");
    RunFrames(17);
    ExpectRedOnlyAround(0, 0);
}

TEST_F(ParticleClippersTest, WithoutASoftPanelAClipperReportsOnceAndDoesNothing) {
    panel_->clipping = Clipping::Hard;
    system_->Owner().Add<ParticleSystemClipperAdd>();
    panel_->Owner().Add<ParticleSystemClipperTwo>();
    // Twenty frames span more than one refresh, so an error repeated at each would show up in the
    // list.
    RunFrames(20);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cann't find the right UIPanel", "Don't need to clip"));
    EXPECT_EQ(system_->SharedMaterial()->GetVector("_Area"), Vector4());
}

}  // namespace
}  // namespace orvane::test
