/*
 * Checks how long a loaded effect stays active, and what becomes of it when it is played again,
 * pooled or destroyed halfway. Most cases go through the script call Resourcer.GetEffectAsync,
 * which attaches an EffectNodeControl after the caller's completion has run. That control switches
 * the whole object off once its longest active animation has ended. The last case clones a sample
 * prefab directly, adds the control by hand and looks at the pixels.
 */
#include "assets/Resourcer.h"
#include "engine/core/Files.h"
#include "render/effects/EffectNodeControl.h"
#include "support/AssetTest.h"
#include "support/PixelTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

class EffectNodeControlTest : public AssetTest {
protected:
    EffectNodeControlTest() {
        MakePackage(App(), {{"Effect/Glow.template", R"({"name": "Glow"})"}, {"Effect/Hit.template", R"(
            {"name": "Hit", "components": [{"type": "EffectAttachment", "source": {"asset": "Effect/Glow"}}],
             "children": [
               {"name": "Short", "components": [{"type": "EffectAnimation", "duration": 0.125}]},
               {"name": "Long", "components": [{"type": "EffectAnimation", "duration": 0.25}]},
               {"name": "Unused", "active": false, "components": [{"type": "EffectAnimation"}]}]})"}});
    }

    static Ref<SceneObject> Load() {
        // Clearing the global first matters on a second call: otherwise the wait below would end
        // at once with the instance of the call before.
        Run(R"(hit = nil
               Resourcer.GetEffectAsync('Effect', 'Hit', nil, function(instance)
                   hit, hadControl = instance, instance:GetComponent('EffectNodeControl') ~= nil
               end))");
        EXPECT_TRUE(RunUntil([] { return Eval<bool>("hit ~= nil"); }));
        return Eval<Ref<SceneObject>>("hit");
    }
};

TEST_F(EffectNodeControlTest, ALoadedEffectGoesOutWithItsLastAnimationAndPlaysAgainWhenEnabled) {
    const Ref<SceneObject> hit = Load();
    EXPECT_FALSE(Eval<bool>("hadControl")) << "the caller's completion comes first";
    // This count is one frame shorter than the replay's below, because it starts only when Load
    // returns, and by then the effect is already live.
    RunFrames(6);
    EXPECT_TRUE(hit->IsActive());
    const Ref<SceneObject> firstGlow = hit->Get<EffectAttachment>()->Instance();
    RunFrames();
    EXPECT_FALSE(hit->IsActive());

    // With one animation destroyed, the control must pass over it and still wait for Long, the one
    // that sets the end.
    hit->FindChild("Short")->DestroyNow();
    hit->SetActive(true);
    RunFrames(7);
    EXPECT_TRUE(hit->IsActive());
    // Enabling the effect again replaces the attached glow, so the reference to the first one has
    // expired.
    EXPECT_FALSE(firstGlow);
    EXPECT_TRUE(hit->Get<EffectAttachment>()->Instance());
    RunFrames();
    EXPECT_FALSE(hit->IsActive());
}

TEST_F(EffectNodeControlTest, APooledEffectKeepsItsOneControlAndAMissingOneNeedsNone) {
    const Ref<SceneObject> hit = Load();
    Run("Resourcer.Recycle(hit, true)");
    // The pool has to hand back the same object, or the count of controls below would prove
    // nothing.
    ASSERT_EQ(Load(), hit);
    EXPECT_EQ(hit->GetAll<EffectNodeControl>().size(), 1);

    // A missing effect still calls the completion, with nil, so a waiting script is not left
    // hanging.
    Run("Resourcer.GetEffectAsync('Effect', 'Missing', nil, function(instance) missed = instance == nil end)");
    EXPECT_TRUE(RunUntil([] { return Eval<bool>("missed == true"); }));
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("missing")));
}

using SampleEffectTest = PixelTest;

TEST_F(SampleEffectTest, TheSparkleShowsGoesOutAndLeavesNothingBehind) {
    for (const std::string file : {"Effect/Sparkle.template", "Effect/Spark.material", "Effect/Star.png"}) {
        AddResource(file, ReadFile(SampleContentFolder() / file));
    }
    const Ref<Camera> camera = AddFlatCamera();
    camera->orthographicSize = 2;
    camera->Owner().SetPosition({0, 1, -10});
    const Ref<SceneObject> source = Resourcer::GetPrefab("Effect", "Sparkle");
    const auto spawn = [&] {
        Ref<SceneObject> sparkle = source->Clone();
        sparkle->Add<EffectNodeControl>();
        return sparkle;
    };

    const Ref<SceneObject> sparkle = spawn();
    RunFrames(10);
    EXPECT_GT(CountPixels(Not(IsColor(kBlack))), 30);
    RunFrames(38);
    EXPECT_FALSE(sparkle->IsActive());

    ExpectNothingPilesUp([&] {
        // The delayed destruction falls while the effect is still playing, and the three frames
        // give it time to happen before the next round is counted.
        spawn()->Destroy(kStep);
        RunFrames(3);
    });
}

}  // namespace
}  // namespace orvane::test
