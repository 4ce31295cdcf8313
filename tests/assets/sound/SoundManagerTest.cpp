/*
 * Plays sounds through the script's sound manager and judges them by the recorded output: the peak
 * of each side shows volume and position, and the pitch shows which clip is heard. A small package
 * made for each test supplies the clips, the emitter prefab and a second level. Script calls take
 * effect over the following frames, so a test runs frames before it reads the recorder. The
 * globals `sound` and `hero` carry the manager and the sounding object from one script chunk to
 * the next.
 */
#include "assets/AssetMgr.h"
#include "assets/sound/AnimSound.h"
#include "assets/sound/SoundManager.h"
#include "engine/content/Levels.h"
#include "engine/core/objects/World.h"
#include "support/Package.h"
#include "support/Recorder.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class SoundManagerTest : public ScriptTest {
protected:
    // The length of the Hit clip in frames. Running this many more after it has started leaves it
    // finished.
    static constexpr int kHitFrames = 8;

    SoundManagerTest() {
        // The emitter fades in a straight line from full volume at distance 0 to silence at 10, so
        // a sound at distance d keeps 1 - d / 10 of its level. The two clips differ in pitch so
        // that a recording tells them apart.
        MakePackage(App(), {{"Sound/SkillSound/Hit.wav", WaveFile(Tone(400, kHitFrames * kStep))},
                            {"Sound/Voice/Call.wav", WaveFile(Tone(800, 1))},
                            {"Scenes/Loading.level", R"({"name": "Loading"})"},
                            {"Prefabs/Others/FollowAudio.template", R"({"name": "FollowAudio", "components": [
                                {"type": "AudioSource", "spatialBlend": 1, "rollOff": "Linear",
                                 "minDistance": 0, "maxDistance": 10},
                                {"type": "FollowAudioSource"}]})"}});
        AssetMgr::useUpdate = true;
        camera_->SetTag("MainCamera");
        // The listener sits on the camera, which stays at the origin, so the hero's x is both its
        // distance and its side.
        camera_->Add<AudioListener>();
        Run("sound = SoundManager.instance; hero = SceneObject('Hero')");
    }

    // Idle emitters are counted too. An unchanged count after a new sound therefore means that one
    // was reused.
    static std::size_t EmitterCount() { return World::FindAll<FollowAudioSource>().size(); }

    /// The second of the next two frames, by when a change has settled.
    Recording Hear() {
        RunFrames();
        recorder_.Take();
        RunFrames();
        return recorder_.Take();
    }

    Ref<SceneObject> camera_ = SceneObject::Create("Main Camera");
    Recorder recorder_;
};

TEST_F(SoundManagerTest, ASoundFollowsItsObjectAndOutlivesIt) {
    Run("hero.position = Vector3(-5, 0, 0); sound:PlayAudioByGameObject(hero, 'Hit')");
    RunFrames();
    // Half of full scale, at half the volume, half-way to silence; and from its first sample on.
    EXPECT_LT(glm::distance(recorder_.Take().Peak(), {0.125, 0}), 0.002);

    Run("hero.position = Vector3(2, 0, 0)");
    // At distance 2 the sound keeps 0.8 of its level: 0.5 * 0.5 * 0.8 = 0.2, now on the right side
    // only.
    EXPECT_LT(glm::distance(Hear().Peak(), {0, 0.2}), 0.002);

    Run("hero:DestroyNow()");
    // The emitter is not destroyed with the hero. It goes on from the last position.
    EXPECT_LT(glm::distance(Hear().Peak(), {0, 0.2}), 0.002);

    RunFrames(kHitFrames);
    EXPECT_EQ(Hear().Peak(), Vector2());
}

TEST_F(SoundManagerTest, AnEmitterIsReusedOnceSilentEvenInAnotherLevel) {
    // The second call comes while the first clip still sounds, so it needs an emitter of its own.
    for (int count = 0; count < 2; ++count) {
        Run("sound:PlayAudioByGameObject(hero, 'Hit')");
        RunFrames();
    }
    EXPECT_EQ(EmitterCount(), 2);
    RunFrames(kHitFrames);
    ASSERT_TRUE(Levels::Load("Loading"));

    // A new object makes the call, so nothing depends on the hero surviving the change of level.
    // The third argument is the folder, which otherwise is Sound/SkillSound/.
    Run("sound:PlayAudioByGameObject(SceneObject('Caller'), 'Call', 'Sound/Voice/')");

    EXPECT_NEAR(Hear().Pitch(), 800, 5);
    EXPECT_EQ(EmitterCount(), 2);
}

TEST_F(SoundManagerTest, WhatIsMissingPlaysNothing) {
    // Without an object or a name the call ends before an emitter is made.
    Run("sound:PlayAudioByGameObject(nil, 'Hit'); sound:PlayAudioByGameObject(hero, '', '')");
    EXPECT_EQ(EmitterCount(), 0);

    // A name that leads to no clip still costs an emitter, and the logged path is in lower case.
    Run("sound:PlayAudioByGameObject(hero, 'Nothing')");

    EXPECT_EQ(Hear().Peak(), Vector2());
    EXPECT_EQ(EmitterCount(), 1);
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("sound/skillsound/nothing")));
}

TEST_F(SoundManagerTest, AClipIsHeldOnceAndLoadedAgainAfterAnyClearing) {
    const auto isCached = [] {
        return AssetMgr::instance().GetCacheInfo().find("skillsound/hit") != std::string::npos;
    };
    // Two plays and one clearing: had each play taken its own hold on the clip, it would still be
    // cached afterwards.
    Run("sound:PlayAudioByGameObject(hero, 'Hit'); sound:PlayAudioByGameObject(hero, 'Hit')");
    ASSERT_TRUE(isCached());
    Run("sound:ClearClip()");
    EXPECT_FALSE(isCached());

    Run("sound:PlayAudioByGameObject(hero, 'Hit')");
    EXPECT_NEAR(Hear().Pitch(), 400, 5);

    // This empties the cache without telling the sound manager, which must not go on with the clip
    // it had.
    AssetMgr::instance().Clear();
    Run("sound:PlayAudioByGameObject(hero, 'Hit')");
    EXPECT_NEAR(Hear().Pitch(), 400, 5);
}

TEST_F(SoundManagerTest, TheChannelsTakeTheVolumesAndStayMuted) {
    // Both switches are turned on, and still each channel is expected to be muted.
    Run("sound.musicVolume = 0.25; sound.isAudioOpen = true; sound.isMusicOpen = true; sound:Init()");

    std::vector<std::string> channels;
    for (const AudioSource* source : camera_->GetAllInChildren<AudioSource>()) {
        channels.push_back(Format("{0} {1} {2}", source->Name(), source->Volume(), source->mute));
    }
    EXPECT_THAT(channels, ElementsAre("Audio_0 0.25 True", "Audio_1 0.5 True", "Audio_2 0.5 True"));

    Run("sound:ShutDown()");
    // ShutDown gives up the instance: the next one starts with the default 0.5, while the old
    // object, still held by `sound`, keeps its 0.25.
    EXPECT_TRUE(Eval<bool>("SoundManager.instance.musicVolume == 0.5 and sound.musicVolume == 0.25"));
    camera_->DestroyNow();
    EXPECT_THAT(ErrorOf("sound:Init()"), HasSubstr("no main camera"));
}

TEST_F(SoundManagerTest, OtherSoundsGoToTheScriptsByNameAlone) {
    // No GameSoundMgr exists yet. The call has to cope with that and answer true.
    EXPECT_TRUE(Eval<bool>("sound:PlayMusic('unheard')"));
    // Note joins any second argument to the name, so a folder that was passed on would show, as in
    // "music aElsewhere/".
    Run(R"(
        asked = {}
        local function Note(kind) return function(name, more) table.insert(asked, kind .. name .. (more or '')) end end
        GameSoundMgr = {PlayBGM = Note('music '), PlayUISound = Note('sound ')}
        sound:PlayMusic('a', 'Elsewhere/')
        sound:PlayVoice('b')
        sound:PlayAudio('c', 'Elsewhere/')
        sound:PlayAudioEx('d', 'Elsewhere/', true))");
    const Ref<SceneObject> animated = SceneObject::Create("Animated");
    animated->Add<AnimSound>()->soundList = {"swing", "e"};
    // The index arrives as text and counts from zero: "1" is "e", while "-1" and "2" lie outside
    // the list of two and are logged instead.
    for (const char* index : {"1", "-1", "2"}) animated->Deliver("PlaySound", index);

    EXPECT_THAT(Eval<std::vector<std::string>>("asked"),
                ElementsAre("music a", "sound b", "sound c", "sound d", "sound e"));
    EXPECT_THAT(TakeErrors(), ElementsAre("anima sound index  error：-1", "anima sound index  error：2"));
}

}  // namespace
}  // namespace orvane::test
