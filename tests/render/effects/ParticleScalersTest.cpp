/*
 * Checks the components and the script function that resize effects, by reading back the fields of
 * particle systems and trails after some frames. The main question is whether changes compound.
 * Util.SetParticleScale multiplies the present widths by new over old, while ParticlesSize starts
 * again from recorded values. ParticleScaler differs from both, as it leaves the sizes alone and
 * hands position and scale to the shader.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "render/effects/ParticleScalers.h"
#include "support/PixelTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

class ParticleScalersTest : public PixelTest {
protected:
    template <class T>
    static Ref<T> AddBelow(SceneObject& parent, bool active = true) {
        const Ref<SceneObject> child = SceneObject::Create("Child", &parent);
        // The child is switched off before it gets its component, so a hidden one has never been
        // active with it.
        child->SetActive(active);
        return child->Add<T>();
    }

    Ref<SceneObject> effect_ = SceneObject::Create("Effect");
};

TEST_F(ParticleScalersTest, TheScalerLetsAShaderScaleParticlesWithTheirObject) {
    AddFlatCamera();
    const Ref<ParticleSystem> system = AddBelow<ParticleSystem>(*effect_);
    system->SetSharedMaterials({MakeAsset<Material>(SampleAsset("Shader/ScaledParticles.shader").As<Shader>())});
    system->burst = 1;
    system->startSize = 4;
    system->Owner().Add<ParticleScaler>();
    effect_->SetLocalScale({-5, 5, 5});
    system->Owner().SetPosition({20, 40, 0});
    system->Owner().SetLocalScale({3, 2, 1});
    RunFrames();

    // The position is relative to the camera: 20 - 32 = -12 and 40 - 32 = 8, with -10 for the
    // depth. The scale keeps the child's own 3, 2, 1 and the mirroring of its parent, but not the
    // parent's factor of 5.
    EXPECT_EQ(system->SharedMaterial()->GetVector("_Position"), Vector4(-12, 8, -10, 0));
    EXPECT_EQ(system->SharedMaterial()->GetVector("_Scale"), Vector4(-3, 2, 1, 0));
    EXPECT_EQ(CountPixels(IsColor(kWhite)), 12 * 8);
    // A size of 4 scaled by 3 and 2 covers 12 x 8 pixels around (20, 40), so x runs from 14 to 25
    // and y from 36 to 43. This is the far corner.
    EXPECT_THAT(PixelAt(25, 43), IsColor(kWhite));
}

TEST_F(ParticleScalersTest, ScriptsScaleTheActiveTrailsAndNothingElse) {
    const Ref<TrailRenderer> trail = AddBelow<TrailRenderer>(*effect_);
    const Ref<TrailRenderer> hidden = AddBelow<TrailRenderer>(*effect_, false);
    const Ref<ParticleSystem> system = AddBelow<ParticleSystem>(*effect_);
    trail->endWidth = 3;
    SetGlobal("effect", effect_);
    // The factors build up from row to row: 2 / 1 doubles the widths, a zero or a nil object
    // changes nothing, and 1 / 4 of the doubled widths leaves 0.5.
    for (const auto& [arguments, factor] : {std::pair{"effect, 2, 1", 2.0F},
                                            {"effect, 5, 0", 2.0F},
                                            {"effect, 0, 0", 2.0F},
                                            {"nil, 5, 1", 2.0F},
                                            {"effect, 1, 4", 0.5F}}) {
        Run(Format("Util.SetParticleScale({0}, true)", arguments));
        EXPECT_EQ(Vector2(trail->startWidth, trail->endWidth), Vector2(1, 3) * factor) << arguments;
    }
    EXPECT_EQ(hidden->startWidth, 1);
    EXPECT_EQ(system->startSize, 1);
}

TEST_F(ParticleScalersTest, ASizeScalesTheRecordedValuesOfWhicheverInstanceStartedLast) {
    const Ref<ParticleSystem> own = AddBelow<ParticleSystem>(*effect_, false);
    own->startRotation = 10;
    own->gravityFactor = 2;
    const Ref<ParticlesSize> size = effect_->Add<ParticlesSize>();
    RunFrames();
    EXPECT_EQ(own->startSize, 1);
    for (const float scale : {4.0F, 3.0F, 0.0F}) {
        size->particleScale = scale;
        RunFrames();
    }
    // The last valid scale, 3, applies to the recorded 1, 5, 10 and 2, not to what the scale of 4
    // had made of them. Zero is ignored, and the system counts although its object is inactive.
    EXPECT_EQ(Vector4(own->startSize, own->startSpeed, own->startRotation, own->gravityFactor), Vector4(3, 15, 30, 6));

    const Ref<SceneObject> later = SceneObject::Create("Later");
    const Ref<ParticleSystem> gone = AddBelow<ParticleSystem>(*later);
    const Ref<ParticleSystem> other = AddBelow<ParticleSystem>(*later);
    later->Add<ParticlesSize>();
    RunFrames();
    gone->DestroyNow();
    // The records are shared, so the first component now scales what the second one recorded. The
    // system destroyed in between has to be skipped.
    size->particleScale = 7;
    RunFrames();
    EXPECT_EQ(own->startSize, 3);
    EXPECT_EQ(other->startSize, 7);
}

TEST_F(ParticleScalersTest, EachChangeOfStartTimeOrSizeIsAppliedOnce) {
    const Ref<ParticleSystem> system = AddBelow<ParticleSystem>(*effect_);
    const Ref<kvr_changeStartTime> change = effect_->Add<kvr_changeStartTime>();
    RunFrames();
    change->changeTime = 0.3F;
    RunFrames(3);
    change->sizeRate = 2;
    RunFrames(3);
    // The rate of 2 has been set for three frames, and a size of 2 rather than 8 shows that it was
    // applied once.
    EXPECT_EQ(Vector2(system->startDelay, system->startSize), Vector2(0.3F, 2));
    EXPECT_FALSE(system->castShadows || system->receiveShadows);

    for (const float rate : {0.0F, 1.0F}) {
        change->sizeRate = rate;
        RunFrames();
    }
    // The size is already 0 when the rate goes from 0 back to 1, and applying that change as the
    // ratio 1 / 0 would multiply zero by infinity.
    EXPECT_EQ(system->startSize, 0) << "and not NaN";
}

}  // namespace
}  // namespace orvane::test
