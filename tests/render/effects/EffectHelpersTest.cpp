/*
 * Checks small components of effects, alone or together: how often visibility is reported, what
 * outlives a change of level, and whether an effect that carries many of them is cleaned up.
 * Levels, materials and templates are written as text with AddResource and then loaded by name, so
 * what a template refers to is added before the template is loaded.
 */
#include "engine/content/Levels.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "render/effects/EffectHelpers.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

using EffectHelpersTest = PixelTest;

TEST_F(EffectHelpersTest, EachChangeOfVisibilityIsToldOnce) {
    AddFlatCamera();
    SceneObject& quad = AddQuad({0, 0, 8, 8}, 0, Paint(kRed))->Owner();
    std::vector<bool> told;
    // This one has no callback: a change must also pass without anybody to tell.
    quad.Add<BecameVisible>();
    quad.Add<BecameVisible>()->OnVisible = [&](bool visible) { told.push_back(visible); };
    RunFrames(2);
    // Far outside the camera's view. Two frames are run on each side of the move, but each state
    // is reported just once.
    quad.SetPosition({500, 0, 0});
    RunFrames(2);
    EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(EffectHelpersTest, ALevelsLightAndItsLevelOfDetailOutliveIt) {
    AddResource("Scenes/Empty.level", "[]");
    AddResource("Scenes/Town.level", R"([{"name": "Light", "components": [
        {"type": "HeroLight"}, {"type": "LOD_controll", "lodlevel": 150},
        {"type": "DramEvent"}, {"type": "DramTimeLine"}, {"type": "NcDisableDelayActive"}]}])");
    for (const auto* level : {"Town", "Empty"}) {
        Levels::Load(level);
        RunFrames(3);
    }
    // Sets another value after both levels were loaded. It is back at 150 within a frame, which
    // takes a LOD_controll that still lives and applies its lodlevel.
    Shader::SetMaximumDetail(600);
    RunFrames();
    EXPECT_EQ(Shader::MaximumDetail(), 150);
}

TEST_F(EffectHelpersTest, AnEffectWithEveryComponentLeavesNothingBehind) {
    AddFlatCamera();
    AddResource("Effect/Plain.material", R"({"shader": "Additive"})");
    AddResource("Effect/Piece.template", R"({"name": "Piece"})");
    AddResource("Effect/All.template", R"({"name": "All", "position": [32, 32, 0], "components": [
        {"type": "Panel", "clipping": "Soft"},
        {"type": "ParticleSystem", "burst": 2, "sharedMaterials": [{"asset": "Effect/Plain"}]},
        {"type": "TrailRenderer", "sharedMaterials": [{"asset": "Effect/Plain"}]},
        {"type": "EffectAnimation", "move": [32, 0, 0], "endTint": "#000000"},
        {"type": "EffectAttachment", "source": {"asset": "Effect/Piece"}},
        {"type": "EffectRotateSelf"}, {"type": "RotationController"}, {"type": "AniTranPosY"},
        {"type": "LookAtMainCamera"}, {"type": "UvAnimation"}, {"type": "UvRoll"}, {"type": "AnimationSpriteSheetNew"},
        {"type": "ParticleScaler"}, {"type": "ParticleScalerNew"}, {"type": "ParticlesSize"},
        {"type": "kvr_changeStartTime"}, {"type": "ParticleSystemClipperAdd"}, {"type": "ParticleSystemClipperTwo"},
        {"type": "EffectNodeControl"}, {"type": "AnimationRandom"}, {"type": "BecameVisible"},
        {"type": "AboutVFXGhostTrail", "openGhostTrail": true, "intervalTime": 0}]})");
    const Ref<SceneObject> source = Template::RootOf(Resources::Load("Effect/All"));
    ExpectNothingPilesUp([&] {
        // The delay of one step lets the effect run briefly, and the three frames cover its end.
        // The source is loaded once, outside the loop, so only the clone and what its components
        // make can pile up.
        source->Clone()->Destroy(kStep);
        RunFrames(3);
    });
}

}  // namespace
}  // namespace orvane::test
