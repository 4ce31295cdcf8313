/*
 * Plays generated tones and small files through AudioSource and measures the stereo output that a
 * recorder collects while frames run. Pitch shows whether a sound keeps its speed, and the peak of
 * each side shows its volume and direction. Tones peak at 0.5, so expected peaks are that number
 * times the gain. The last two tests turn from the recorder to a real device driver, once with one
 * that writes to a file and once with one that does not exist.
 */
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace orvane::test {
namespace {

using namespace engine;

class AudioSourceTest : public EngineTest {
protected:
    static Ref<AudioSource> Play(Ref<AudioClip> clip) {
        Ref<AudioSource> source = SceneObject::Create("Source")->Add<AudioSource>();
        source->clip = std::move(clip);
        source->Play();
        return source;
    }
    static Ref<AudioSource> Play(Samples samples) { return Play(MakeAsset<AudioClip>(std::move(samples))); }

    /// The peak of a frame, once a change has settled.
    Vector2 SettledPeak() {
        // The first frame still holds the change from the old volume, so its sound is thrown away
        // and only the second is measured. Each call therefore moves time on by two frames.
        RunFrames();
        recorder_.Take();
        RunFrames();
        return recorder_.Take().Peak();
    }

    Recorder recorder_;
};

TEST_F(AudioSourceTest, ASoundRunsItsCourseInUnscaledTimeAtItsOwnPitch) {
    Clock::SetTimeScale(0);
    // Half a step longer than the 7 frames below, so the sound is still playing after them and
    // ends within the eighth. The clip's rate is its own, and the pitch must survive the
    // conversion to the mixer's.
    const Ref<AudioSource> source = Play(Tone(500, 7.5F * kStep, 11025));

    RunFrames(7);
    EXPECT_NEAR(source->Time(), 7 * kStep, 1e-4);
    const Recording heard = recorder_.Take();
    EXPECT_EQ(heard.frames.size(), 7 * kStep * Mixer::kRate);
    EXPECT_NEAR(heard.Pitch(), 500, 1);
    EXPECT_NEAR(heard.Peak().y, 0.5, 0.01);

    RunFrames();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(SettledPeak(), Vector2());
}

TEST_F(AudioSourceTest, ALoopHasNoSeamAndEndsWhenSwitchedOff) {
    // 0.01 s holds exactly 4 waves of 400 Hz, so the end meets the beginning; a gap or a doubled
    // sample at the seam would shift the pitch.
    const Ref<AudioSource> source = Play(Tone(400, 0.01F));
    // Set after Play, since a sound that is already running must follow it too.
    source->loop = true;

    RunFrames(4);
    const Recording heard = recorder_.Take();
    EXPECT_NEAR(heard.Pitch(), 400, 0.5);
    EXPECT_NE(heard.frames[heard.frames.size() - 10], Vector2());

    // The round under way is played out, at most 0.01 s, and that fits into the next frame.
    source->loop = false;
    RunFrames();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumesAddUpToFullScaleAndMutedSoundsGoOn) {
    const Ref<AudioSource> first = Play(Tone(400, 1));
    const Ref<AudioSource> second = Play(Tone(400, 1));
    const Ref<AudioSource> third = Play(Tone(400, 1));
    // Three peaks of 0.5 add up to 1.5 and are held at 1.
    EXPECT_EQ(SettledPeak(), Vector2(1));

    // A volume that is not a number counts as silence, so with the third muted only 0.5 * 0.5 =
    // 0.25 is left.
    first->SetVolume(NAN);
    second->SetVolume(0.5F);
    third->mute = true;
    EXPECT_NEAR(SettledPeak().x, 0.25, 0.005);
    // Two calls of SettledPeak make 4 frames; the muted sound has run through all of them.
    EXPECT_NEAR(third->Time(), 4 * kStep, 1e-4);
}

TEST_F(AudioSourceTest, DistanceAndDirectionFromTheListenerSetEachSide) {
    struct Case {
        RollOff rollOff;
        float blend;
        Vector3 position;
        Vector2 gain;
    };
    const Ref<SceneObject> ears = SceneObject::Create("Ears");
    ears->Add<AudioListener>();
    // The listener now looks along +x, so +z is on its left and -z on its right.
    ears->SetEulerAngles({0, 90, 0});
    const Ref<AudioSource> source = Play(Tone(400, 2));
    // Linear falls from 1 at distance 2 to 0 at 10: at 8 it is (10 - 8) / 8 = 0.25. Logarithmic is
    // 2 / distance and stops falling at 10, so 99 still gives 0.2. A blend of 0.5 lies half-way
    // between the full volume and the placed one.
    source->minDistance = 2;
    source->maxDistance = 10;

    for (const Case& each : std::initializer_list<Case>{{RollOff::Linear, 1, {1, 0, 0}, {1, 1}},
                                                        {RollOff::Linear, 1, {8, 0, 0}, {0.25, 0.25}},
                                                        {RollOff::Linear, 1, {11, 0, 0}, {0, 0}},
                                                        {RollOff::Linear, 1, {0, 0, 6}, {0.5, 0}},
                                                        {RollOff::Logarithmic, 1, {0, 0, -4}, {0, 0.5}},
                                                        {RollOff::Logarithmic, 1, {99, 0, 0}, {0.2, 0.2}},
                                                        {RollOff::Linear, 0.5, {11, 0, 0}, {0.5, 0.5}},
                                                        {RollOff::Linear, 0, {0, 0, 99}, {1, 1}}}) {
        source->rollOff = each.rollOff;
        source->spatialBlend = each.blend;
        source->Owner().SetPosition(each.position);
        EXPECT_LT(glm::distance(SettledPeak(), each.gain * 0.5F), 0.005) << each.position.x << " " << each.position.z;
    }
}

TEST_F(AudioSourceTest, ASoundEndsWithItsSourceOrItsClip) {
    const std::function<void(AudioSource&)> endings[] = {
        [](AudioSource& source) { source.Stop(); },
        [](AudioSource& source) { source.Owner().SetActive(false); },
        [](AudioSource& source) { source.Owner().DestroyNow(); },
        [](AudioSource& source) { source.clip->Unload(); },
        [](AudioSource& source) { source.clip = MakeAsset<AudioClip>(Tone(200, 1)); },
    };
    for (const auto& end : endings) {
        const Ref<AudioSource> source = Play(Tone(400, 1));
        // Makes sure the sound was there, or the silence below would prove nothing.
        ASSERT_GT(SettledPeak().x, 0.4);
        end(*source);
        EXPECT_EQ(SettledPeak(), Vector2());
    }
}

TEST_F(AudioSourceTest, SoundFilesComeOutAsTheyWentIn) {
    // The samples alternate between left and right, and 16384 is half of the 16-bit range: 0.5 on
    // the left, nothing on the right.
    AddResource("Left.wav", WaveFile({{16384, 0, 16384, 0, 16384, 0}, 22050, 2}));
    AddResource("Tone.ogg", ReadFile("Tone440.ogg"));

    Play(Resources::Load("Left").As<AudioClip>());
    RunFrames();
    EXPECT_EQ(recorder_.Take().Peak(), Vector2(0.5, 0));

    const Ref<AudioClip> tone = Resources::Load("Tone").As<AudioClip>();
    EXPECT_EQ(tone->Length(), 0.25);
    Play(tone);
    RunFrames(7);
    EXPECT_NEAR(recorder_.Take().Pitch(), 440, 2);
}

TEST_F(AudioSourceTest, AFileCutShortInItsSamplesKeepsWhatIsThereWhateverItsHeadClaims) {
    // 44 bytes of head and 2000 of samples, which are 1000 samples of 2 bytes; at 8000 a second
    // they last 0.125 s.
    const std::string cut = WaveFile({std::vector<std::int16_t>(4000, 16384), 8000}).substr(0, 44 + 2000);
    AddResource("Cut.wav", cut);
    const std::string boastful = std::string(cut).replace(40, 4, "\xFF\xFF\xFF\xFF");  // 4 GiB of samples
    AddResource("Boastful.wav", boastful);
    AddResource("Headless.wav", boastful.substr(8));  // from "WAVE" on

    for (const std::string name : {"Cut", "Boastful", "Headless"}) {
        const Ref<AudioClip> clip = Resources::Load(name).As<AudioClip>();
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Length(), 0.125) << name;
    }
}

TEST_F(AudioSourceTest, ADamagedFileIsAnErrorThatNamesIt) {
    AddResource("Cut.wav", WaveFile(Tone(400, 1)).substr(0, 30));
    AddResource("Slow.wav", WaveFile({{1, 2, 3}, 1}));
    AddResource("Noise.ogg", "OggS and nothing more");

    for (const std::string name : {"Cut", "Slow", "Noise"}) {
        EXPECT_FALSE(Resources::Load(name));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

using AudioDeviceThreads = AudioSourceTest;

// The alias gives the device tests a suite name of their own with the same fixture.
TEST_F(AudioDeviceThreads, ADeviceGetsTheSamples) {
    const std::filesystem::path written = DataFolder() / "sound.raw";
    // SDL reads these variables when the device is opened, so they must be set before UseDevice.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", written.c_str(), 1);
    AudioOutput::UseDevice();

    const Ref<AudioSource> source = Play(Tone(500, 0.1F));
    ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
    // Closes the output before the file is read back.
    FrameLoop::Shutdown();

    const std::string bytes = ReadFile(written);
    // The file holds bare pairs of floats, left and right, which is the layout of Vector2.
    Recording heard{std::vector<Vector2>(bytes.size() / sizeof(Vector2))};
    bytes.copy(reinterpret_cast<char*>(heard.frames.data()), heard.frames.size() * sizeof(Vector2));
    EXPECT_NEAR(heard.Pitch(), 500, 2);
    // With a device in use, the samples no longer go to the recorder.
    EXPECT_THAT(recorder_.Take().frames, IsEmpty());
}

TEST_F(AudioDeviceThreads, WithoutADeviceSoundsStillEnd) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    AudioOutput::UseDevice();

    const Ref<AudioSource> source = Play(Tone(500, kStep));
    // One frame more than the sound lasts; time must go on although nothing takes the samples.
    RunFrames(2);

    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(TakeLines(), ElementsAre(HasSubstr("no sound")));
}

}  // namespace
}  // namespace orvane::test
