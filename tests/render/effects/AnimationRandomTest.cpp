/*
 * Gives an Animator and a ClipPlayer below it a random wait of 0.25 to 0.5 seconds and checks that
 * both stand still and then go on. At 32 frames a second the wait lasts 8 to 16 frames, so frame 8
 * is still quiet and frame 17 is past it.
 */
#include "render/effects/AnimationRandom.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

using AnimationRandomTest = EngineTest;

TEST_F(AnimationRandomTest, BothKindsOfAnimationWaitAndThenGoOnAtTheirOwnSpeed) {
    const Ref<SceneObject> prop = SceneObject::Create("Prop");
    const Ref<Animator> animator = prop->Add<Animator>();
    animator->SetSpeed(3);
    const Ref<ClipPlayer> player = SceneObject::Create("Flag", prop.Get())->Add<ClipPlayer>();
    player->clip = MakeAsset<AnimationClip>(std::vector<Track>(), true);
    player->Play();
    const Ref<AnimationRandom> random = prop->Add<AnimationRandom>();
    random->RandomMin = 0.25F;
    random->RandomMax = 0.5F;
    SceneObject::Create("Bare")->Add<AnimationRandom>();

    RunFrames(8);
    EXPECT_EQ(animator->Speed(), 0);
    EXPECT_FALSE(player->IsPlaying());
    RunFrames(9);
    // The speed from before the wait is restored, not a plain 1.
    EXPECT_EQ(animator->Speed(), 3);
    EXPECT_TRUE(player->IsPlaying());
    RunFrames(16);
}

}  // namespace
}  // namespace orvane::test
