/*
 * Plays clips on an Animator and a ClipPlayer frame by frame and checks the positions, states and
 * events that come out. The fixture builds a body with an arm and a leg under a controller of two
 * layers, and the tests put their own clips on its states. Those clips are straight lines lasting
 * a second, so a position shows how much time has passed. A frame lasts 1/32 s, so a span of 32
 * moves by 1 a frame and can be compared exactly.
 */
#include <functional>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/AssetKind.h"
#include "engine/content/Resources.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class EventLog final : public Component {
public:
    bool Receive(std::string_view /*method*/, const std::string& argument) override {
        heard += argument;
        // Comes last because the handler may destroy this object; no member is touched after it.
        if (onEvent) onEvent();
        return true;
    }

    std::string heard;
    std::function<void()> onEvent;
};

/// Moves an object along x, in a second.
Ref<AnimationClip> Slide(std::string path, float from, float to, bool loops = false,
                         std::vector<ClipEvent> events = {}) {
    const Track track{std::move(path), Track::Property::Position, {{0, {from, 0, 0, 0}}, {1, {to, 0, 0, 0}}}};
    return MakeAsset<AnimationClip>(std::vector{track}, loops, std::move(events));
}

class AnimatorTest : public ScriptTest {
protected:
    AnimatorTest() {
        AddResource("Moves.controller", R"({"layers": [
            {"states": [{"name": "idle"}, {"name": "run", "speed": 2},
                        {"name": "hit", "transition": {"to": "idle", "exitTime": 0.5, "duration": 0.25}}]},
            {"states": [{"name": "none"}, {"name": "wave"}]}]})");
        // The JSON gives its states no clips, so a state moves nothing until a test sets an
        // override under the state's name.
        moves = MakeAsset<OverrideController>(Resources::Load("Moves").As<AnimatorController>().Get());
        animator->SetController(moves);
        SetGlobal("animator", animator);
    }

    // The body must be declared first: the members after it are built on it, before the
    // constructor's body runs.
    Ref<SceneObject> body = SceneObject::Create("Body");
    Ref<SceneObject> arm = SceneObject::Create("Arm", body.Get());
    Ref<SceneObject> leg = SceneObject::Create("Leg", body.Get());
    Ref<Animator> animator = body->Add<Animator>();
    Ref<EventLog> events = body->Add<EventLog>();
    Ref<OverrideController> moves;
};

TEST_F(AnimatorTest, TimeFollowsBothSpeedsAndOnlyALoopingClipComesRound) {
    moves->SetOverride("idle", Slide("Arm", 0, 32));
    moves->SetOverride("run", Slide("Arm", 0, 32, true));
    RunFrames(8);
    EXPECT_EQ(arm->LocalPosition().x, 8);
    // Gives a speed that is not a number and an endless step; neither may move the pose.
    Run("animator.speed = 0 / 0; animator:Update(1 / 0)");
    RunFrames(8);
    EXPECT_EQ(arm->LocalPosition().x, 8);
    Run("animator.speed = 0.5; animator:Update(100)");
    EXPECT_EQ(arm->LocalPosition().x, 32);

    // Starts half-way; 0.75 s at 0.5 * 2 adds 0.75, and 1.25 comes round to 0.25, which is 8 of
    // 32. The length counts the state's speed alone: 1 s / 2.
    Run("assert(animator:Play('run', 0, 0.5)); animator:Update(0.75)");
    EXPECT_EQ(arm->LocalPosition().x, 8);
    EXPECT_EQ(Eval<float>("animator:CurrentState(0).length"), 0.5F);
    Run("assert(not animator:Play('fly') and not animator:Play('run', 1) and not animator:CurrentState(2))");
}

TEST_F(AnimatorTest, ATransitionFadesFromItsExitTimeAndTheNextStateForgetsWhatItDoesNotMove) {
    leg->SetLocalPosition({7, 0, 0});
    moves->SetOverride("idle", Slide("Arm", 100, 100));
    moves->SetOverride("hit", Slide("Arm", 20, 20));
    moves->SetOverride("run", Slide("Leg", 1, 1));
    animator->Play("hit");
    RunFrames(15);
    EXPECT_FALSE(animator->NextState(0));
    // Frame 16 reaches the exit time. Two frames more are 0.0625 s of the 0.25 s fade, so the
    // weight is 0.25 and the arm is at 0.75 * 20 + 0.25 * 100 = 40.
    RunFrames(1 + 2);
    EXPECT_EQ(animator->NextState(0)->weight, 0.25F);
    EXPECT_EQ(arm->LocalPosition().x, 40);
    RunFrames(6);
    EXPECT_EQ(animator->CurrentState(0)->name, "idle");
    // The next state's time starts with the fade, not after it: 8 frames since frame 16.
    EXPECT_EQ(animator->CurrentState(0)->progress, 0.25F);

    animator->Play("run");
    RunFrames();
    EXPECT_EQ(arm->LocalPosition().x, 0);
    EXPECT_EQ(leg->LocalPosition().x, 1);
    // Switching off and on leaves "run", so the leg returns to the 7 it had before any clip moved
    // it.
    body->SetActive(false);
    body->SetActive(true);
    RunFrames();
    EXPECT_EQ(leg->LocalPosition().x, 7);
}

TEST_F(AnimatorTest, ALaterLayerWinsAndUnloadedAssetsAreSurvived) {
    const Ref<AnimationClip> wave = Slide("Arm", 5, 5);
    moves->SetOverride("idle", Slide("Arm", 1, 1));
    moves->SetOverride("wave", wave);
    animator->Play("wave");
    RunFrames();
    EXPECT_EQ(arm->LocalPosition().x, 5);
    wave->Unload();
    Resources::Load("Moves")->Unload();
    RunFrames();
    EXPECT_EQ(arm->LocalPosition().x, 1);
    arm->DestroyNow();
    RunFrames();
    moves->Unload();
    RunFrames();
    EXPECT_EQ(animator->LayerCount(), 0);
}

TEST_F(AnimatorTest, EachEventComesOnceARoundAndItsHandlerMayDestroyTheObject) {
    // Out of order on purpose; they must be heard by time.
    const std::vector<ClipEvent> marks{{1, "Hear", "c"}, {0, "Hear", "a"}, {0.5F, "Hear", "b"}};
    moves->SetOverride("idle", Slide("Arm", 0, 1, false, marks));
    moves->SetOverride("wave", Slide("Leg", 0, 1, true, marks));
    // A step of no length does not set off even the event at 0.
    animator->Update(0);
    EXPECT_EQ(events->heard, "");
    RunFrames(80);
    EXPECT_EQ(std::exchange(events->heard, ""), "abc");

    animator->Play("wave");
    // 1.875 s is one full round and a second one past 0.5 but short of its end.
    RunFrames(60);
    EXPECT_EQ(std::exchange(events->heard, ""), "abcab");
    // However long the step, an event is heard once at most.
    animator->Update(std::numeric_limits<float>::max());
    EXPECT_EQ(events->heard.size(), 3);

    int calls = 0;
    events->onEvent = [&] {
        ++calls;
        body->DestroyNow();
    };
    animator->Play("idle");
    animator->Update(1);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, AClipPlayerStartsByItselfStopsAtTheEndAndPlaysByName) {
    const Ref<SceneObject> prop = SceneObject::Create("Prop");
    // Off while it is set up, so that switching it on starts a player that already has its clip.
    prop->SetActive(false);
    const Ref<ClipPlayer> player = prop->Add<ClipPlayer>();
    player->clip = Slide(".", 0, 32);
    player->clips = {Slide(".", 0, -32, true)};
    player->clips[0]->SetName("back");
    SetGlobal("player", player);
    prop->SetActive(true);
    RunFrames(4);
    // Playing what already plays must not restart it: 8 frames in all give 8, a restart would give
    // 4.
    Run("player:Play()");
    RunFrames(4);
    EXPECT_EQ(prop->LocalPosition().x, 8);
    RunFrames(30);
    EXPECT_FALSE(Eval<bool>("player.playing"));
    EXPECT_EQ(prop->LocalPosition().x, 32);

    Run("assert(player:Play('back') and not player:Play('away'))");
    // 34 frames are one round of 32 and 2 more, hence -2, which Stop leaves in place.
    RunFrames(34);
    Run("player:Stop()");
    RunFrames(3);
    EXPECT_EQ(prop->LocalPosition().x, -2);
}

TEST_F(AnimatorTest, AFaultyControllerIsRefusedWithThePlace) {
    struct NoAssets final : AssetSource {
        Ref<Asset> Resolve(std::string_view /*path*/) override { return {}; }
    } none;
    const std::pair<const char*, const char*> cases[] = {
        {"", "needs a state"},
        {R"({"name": "a", "speed": 0})", "speed"},
        {R"({"name": "a", "clip": {"asset": "Gone"}})", "Gone"},
        {R"({"name": "a", "transition": {"to": "b"}})", "no such state"},
        {R"({"name": "a", "transition": {"to": "a", "duration": -1}})", "duration"},
    };
    for (const auto& [state, problem] : cases) {
        // Format turns doubled braces into single ones; only {0} is filled in.
        const std::string json = Format(R"({{"layers": [{{"states": [{0}]}}]}})", state);
        const auto read = [&] { AssetKind::Read({"Bad.controller", json, none}); };
        EXPECT_THAT(read, ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.controller"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace orvane::test
