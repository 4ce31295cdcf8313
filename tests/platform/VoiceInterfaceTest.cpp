#include <cstdlib>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/device/voice/Amr.h"
#include "platform/VoiceInterface.h"
#include "support/PhoneTest.h"
#include "support/Recorder.h"

namespace orvane::test {
namespace {

using engine::ReplaceFile;
using engine::Settings;
using testing::StartsWith;

class VoiceInterfaceThreads : public PhoneTest {
protected:
    VoiceInterfaceThreads() {
        StartGame();
        Run("Voice = VoiceInterface.GetIns(); assert(Voice:Init('app', 'secret-key') == 0)");
    }

    static void LogIn() {
        Run("Voice:SetLuaCallback(Note'upload', Note'text', Note'play'); assert(Voice:Login('me', 1, 1000) == 0)");
    }
    static std::vector<std::string> AwaitNotes(int count) {
        EXPECT_TRUE(RunUntil([&] { return Eval<int>("#notes") >= count; }));
        return TakeNotes();
    }
    void Store(const std::string& fileId, float hertz) const {
        ReplaceFile(DataFolder() / "voice-store" / fileId, engine::EncodeAmr(Tone(hertz, 0.5F).values));
    }

    Recorder recorder_;
};

TEST_F(VoiceInterfaceThreads, ARecordedToneComesBackAsThatToneAfterUploadAndDownload) {
    const std::vector<std::int16_t> tone = Tone(440, 30).values;
    ReplaceFile(Scratch() / "microphone", {reinterpret_cast<const char*>(tone.data()), tone.size() * 2});
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", (Scratch() / "microphone").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    LogIn();

    // The device keeps its own pace, so record until one take has reached the longest length.
    ASSERT_TRUE(RunUntil([] {
        Run("path = Voice:RecordStart()");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Eval<bool>("Voice:RecordStop()[2] == '1'");
    }));
    EXPECT_THAT(engine::ReadFile(Eval<std::string>("path")), StartsWith("#!AMR\n"));
    Run("assert(Voice:RecordStart() ~= path and Voice:RecordStart() == nil); Voice:RecordStop()");
    EXPECT_THAT(TakeErrors(), ElementsAre("RecordStart error : isRecording"));

    Run("Voice:UnloadVoice(path)");
    EXPECT_THAT(TakeNotes(), IsEmpty());
    const std::vector<std::string> uploaded = AwaitNotes(1);
    EXPECT_THAT(uploaded, ElementsAre(Eval<std::string>("'upload ' .. path .. ' ' .. Voice.m_fileid")));

    Run("os.remove(path); assert(Voice:PlayVoice(Voice.m_fileid))");
    RunFrames(6);
    recorder_.Take();
    RunFrames(20);
    const Recording heard = recorder_.Take();
    EXPECT_NEAR(heard.Pitch(), 440, 5);
    EXPECT_NEAR(heard.Peak().x, 0.5, 0.2);
    EXPECT_THAT(AwaitNotes(1), ElementsAre("play true"));
    EXPECT_THAT(TakeLines(), Not(Contains(HasSubstr("secret-key"))));
}

TEST_F(VoiceInterfaceThreads, OnlyTheMessageAskedForLastIsPlayedAndAKeptOneNeedsNoNetwork) {
    Store("low", 300);
    Store("high", 900);
    LogIn();
    for (const auto& [request, hertz] : {std::pair{"Voice:PlayVoice('low'); Voice:PlayVoice('high')", 900},
                                         std::pair{"Voice:PlayVoice('low')", 300}}) {
        Run(request);
        RunFrames(5);
        recorder_.Take();
        RunFrames(8);
        EXPECT_NEAR(recorder_.Take().Pitch(), hertz, 15);
        Settings::Set("phoneNetwork", "none");
    }
    EXPECT_THAT(AwaitNotes(2), ElementsAre("play false", "play true"));
}

TEST_F(VoiceInterfaceThreads, FailuresReachTheScriptsWithTheirCodes) {
    Store("known", 300);
    ReplaceFile(DataFolder() / "voice-store/damaged", "#!AMR\n\x50");
    LogIn();
    Run(R"(Voice:UnloadVoice('/missing'); Voice:PlayVoice('damaged'); Voice:PlayVoiceFile('/missing')
           Voice:TranslateVoice('known'))");
    Settings::Set("voiceTranscript", "hello");
    Run("Voice:TranslateVoice('known'); Voice:TranslateVoice('unknown')");
    EXPECT_THAT(AwaitNotes(6), ElementsAre("upload /missing nil 102", "play false", "play false",
                                           "text false known 103", "text true known hello", "text false unknown 102"));

    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_TRUE(Eval<bool>("Voice:RecordStart() == '3' and not Voice.isRecording"));
    Run("Voice:SetLuaCallback(); Voice:UnloadVoice('/missing')");
    RunFrames(2);
}

TEST_F(VoiceInterfaceThreads, AFileIdCannotLeaveTheCacheFolder) {
    LogIn();
    Run(R"(for _, id in ipairs{'', '..', '../prefs.json', '/etc/passwd', 'a\\b', 'a\0'} do
               assert(not Voice:PlayVoice(id))
           end)");
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(6), testing::Each(HasSubstr("not a plain file name"))));
}

TEST_F(VoiceInterfaceThreads, NothingWorksBeforeALoginAndASecondLoginChangesNothing) {
    Settings::Set("voiceAvailable", "false");
    Run(R"(assert(Voice:Login('me', 1, 1000) == -1000)
           assert(Voice:RecordStart() == nil and Voice:RecordStop() == nil)
           assert(not Voice:PlayVoice('a') and not Voice:PlayVoiceFile('a') and not Voice:StopPlayVoice())
           Voice:UnloadVoice('a'); Voice:TranslateVoice('a'))");
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(7), testing::Each(HasSubstr(" error :  voiceEngine is null"))));

    Settings::Set("voiceAvailable", "true");
    Run("assert(Voice:Login('me', 3, 1000) == 0 and Voice:Login('', 1, 1000) == 0)");
    EXPECT_EQ(VoiceInterface::GetIns().VoiceEngine->CurrentMode(), std::nullopt);
    EXPECT_EQ(Eval<int>("Voice:ReLogin('', 1, 1000)"), engine::VoiceService::kNoUser);
}

}  // namespace
}  // namespace orvane::test
