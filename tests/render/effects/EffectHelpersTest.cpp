#include "engine/content/Levels.h"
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
    quad.Add<BecameVisible>();
    quad.Add<BecameVisible>()->OnVisible = [&](bool visible) { told.push_back(visible); };
    RunFrames(2);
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
    Shader::SetMaximumDetail(600);
    RunFrames();
    EXPECT_EQ(Shader::MaximumDetail(), 150);
}

}  // namespace
}  // namespace orvane::test
