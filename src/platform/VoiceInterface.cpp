/*
 * Drives voice messages through a service that ReLogin fetches and sets up. Init only stores the
 * credentials, so it has to come before the login, and SetLuaCallback supplies the script
 * functions that the completions call. Uploads, downloads, playback and transcription are only
 * started by their methods; the outcome comes back through the listener methods as Update polls.
 * Playing by id can link two of them: the finished download starts the playback, whose own
 * completion then reports to the script.
 */
#include "platform/VoiceInterface.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "app/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "io/FileTool.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using engine::Format;
using engine::Log;
using engine::VoiceService;

constexpr int kNoService = -1000;
constexpr int kChinese = 0;

/// Now, in units of 100 ns since the year 1601.
std::int64_t FileTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::seconds kBeforeUnixTime{11'644'473'600};
    // The clock counts from 1970, so one second into that year gives 11644473601 seconds, or
    // 116444736010000000 units.
    return (std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()) + kBeforeUnixTime)
        .count();
}

/// File ids come from other players, and become paths here.
bool CheckFileId(std::string_view operation, std::string_view fileId) {
    // The length is given because the last of the three characters is a NUL, at which a view made
    // from the bare literal would end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    // The names "." and ".." hold no forbidden character but would lead to a folder, so they are
    // refused by themselves.
    if (!fileId.empty() && fileId != "." && fileId != ".." && fileId.find_first_of(kForbidden) == fileId.npos)
        return true;
    Log::Error("{0} error : the file id is not a plain file name", operation);
    return false;
}

}  // namespace

VoiceInterface::VoiceInterface() {
    Engine::instance()->AddPauseDelegate([this] {
        if (VoiceEngine) VoiceEngine->Pause();
    });
    Engine::instance()->AddResumeDelegate([this] {
        if (VoiceEngine) VoiceEngine->Resume();
    });
}

VoiceInterface& VoiceInterface::GetIns() {
    static VoiceInterface voice;
    return voice;
}

std::string VoiceInterface::cachePath() {
    return engine::Platform::TemporaryFolder() + "/";
}

int VoiceInterface::Init(std::string appId, std::string appKey) {
    appId_ = std::move(appId);
    appKey_ = std::move(appKey);
    return 0;
}

void VoiceInterface::SetLuaCallback(engine::ScriptFunction unloadEnd, engine::ScriptFunction translateEnd,
                                    engine::ScriptFunction playEnd) {
    unloadEnd_ = std::move(unloadEnd);
    translateEnd_ = std::move(translateEnd);
    playEnd_ = std::move(playEnd);
}

// Once there is a service, other arguments change nothing and the answer is 0; only ReLogin takes
// over a new uid.
int VoiceInterface::Login(std::string_view uid, int mode, int maxTime) {
    return VoiceEngine ? 0 : ReLogin(uid, mode, maxTime);
}

int VoiceInterface::ReLogin(std::string_view uid, int mode, int maxTime) {
    VoiceEngine = VoiceService::Instance();
    if (!VoiceEngine) return kNoService;

    VoiceEngine->SetServer(Format("udp://{0}:8700", engine::Settings::Text("voiceHost", "voice.invalid")));
    const int error = VoiceEngine->SetAppInfo(appId_, appKey_, uid);
    VoiceEngine->Init();
    // Keeps a number outside 0 to 2 from being cast to the enum; SetMode is then not called at
    // all.
    if (mode >= 0 && mode <= 2) VoiceEngine->SetMode(static_cast<VoiceService::Mode>(mode));
    VoiceEngine->ApplyMessageKey(15000ms);
    VoiceEngine->SetMaxMessageLength(std::chrono::milliseconds(maxTime));
    VoiceEngine->SetListener(*this);
    FileTool::CreateDirectory(cachePath());
    return error;
}

std::optional<std::string> VoiceInterface::RecordStart() {
    if (isRecording) {
        Log::Error("RecordStart error : isRecording");
        return std::nullopt;
    }
    if (!HasEngine("RecordStart")) return std::nullopt;
    // Built from the clock so that a new recording does not overwrite an earlier one. The member
    // changes even if the start then fails.
    filePath = Format("{0}{1}.amr", cachePath(), FileTime());
    // After a failed start isRecording stays false, which tells an error number from a path.
    if (const int error = VoiceEngine->StartRecording(filePath)) return std::to_string(error);
    isRecording = true;
    return filePath;
}

std::optional<std::array<std::string, 2>> VoiceInterface::RecordStop() {
    if (!HasEngine("RecordStop")) return std::nullopt;
    isRecording = false;
    VoiceEngine->StopRecording();
    // The length is read from the file, so the recording has to be stopped first.
    return std::array{filePath, engine::FloatText(VoiceService::SecondsOf(filePath))};
}

void VoiceInterface::UnloadVoice(const std::string& path) {
    if (HasEngine("UnloadVoice")) VoiceEngine->Upload(path, 15000ms);
}

void VoiceInterface::TranslateVoice(const std::string& fileId) {
    if (!HasEngine("TranslateVoice") || !CheckFileId("TranslateVoice", fileId)) return;
    VoiceEngine->SpeechToText(fileId, kChinese, 6000ms);
}

bool VoiceInterface::PlayVoice(const std::string& fileId) {
    if (!HasEngine("PlayVoice") || !CheckFileId("PlayVoice", fileId)) return false;
    const std::string path = cachePath() + fileId;
    // A download goes to this same path, so a message played again needs no second one.
    if (engine::IsFile(path)) return PlayVoiceFile(path);
    // A later PlayVoice that has to download replaces the id, and the earlier message is then not
    // played when it arrives.
    curPlayVoiceId = fileId;
    VoiceEngine->Download(fileId, path, 10000ms);
    return true;
}

bool VoiceInterface::PlayVoiceFile(const std::string& path) {
    if (!HasEngine("PlayVoiceFile")) return false;
    // Otherwise a download still on its way would start playing over this file.
    curPlayVoiceId.reset();
    VoiceEngine->Play(path);
    return true;
}

bool VoiceInterface::StopPlayVoice() {
    if (!HasEngine("StopPlayVoice")) return false;
    VoiceEngine->StopPlaying();
    return true;
}

void VoiceInterface::Update(float /*delta*/) {
    if (VoiceEngine) VoiceEngine->Poll();
}

bool VoiceInterface::HasEngine(std::string_view operation) const {
    if (!VoiceEngine) Log::Error("{0} error :  voiceEngine is null", operation);
    return VoiceEngine != nullptr;
}

void VoiceInterface::OnApplyMessageKeyComplete(int code) {
    if (code == VoiceService::kKeyApplied) return Log::Plain("OnApplyMessageKeyComplete ok  ");
    Log::Plain("OnApplyMessageKeyComplete error : {0}", code);
}

void VoiceInterface::OnUploadReccordFileComplete(int code, const std::string& path, const std::string& fileId) {
    Log::Plain("VoiceInterface.OnUploadReccordFileComplete");
    if (code != VoiceService::kUploaded) {
        // The second argument is nil on failure, so a script can test it alone; m_fileid keeps the
        // last success.
        unloadEnd_.Call(path, nullptr, code);
        return Log::Plain("OnUploadReccordFileComplete err, filepath:{0} fileid:{1}", path, fileId);
    }
    m_fileid = fileId;
    unloadEnd_.Call(path, fileId);
    Log::Plain("OnUploadReccordFileComplete succ, filepath:{0} fileid len={1} fileid:{2} fileid len={1}", path,
               fileId.size(), fileId);
}

void VoiceInterface::OnDownloadRecordFileComplete(int code, const std::string& path, const std::string& fileId) {
    Log::Plain("VoiceInterface.OnDownloadRecordFileComplete");
    if (code == VoiceService::kDownloaded) {
        Log::Plain("OnDownloadRecordFileComplete succ, filepath:{0} fileid:{1}", path, fileId);
        // No playEnd yet: OnPlayRecordFilComplete reports on the playback. A failed download, or
        // one no longer wanted, falls through to playEnd(false).
        if (curPlayVoiceId == fileId && VoiceEngine) return VoiceEngine->Play(path);
    } else {
        Log::Plain("OnDownloadRecordFileComplete error");
    }
    playEnd_.Call(false);
}

void VoiceInterface::OnPlayRecordFilComplete(int code, const std::string& path) {
    Log::Plain("VoiceInterface.OnPlayRecordFilComplete");
    const bool played = code == VoiceService::kPlayed;
    played ? Log::Plain("OnPlayRecordFilComplete succ, filepath:{0}", path)
           : Log::Plain("OnPlayRecordFilComplete error");
    playEnd_.Call(played);
}

void VoiceInterface::OnSpeechToText(int code, const std::string& fileId, const std::string& text) {
    Log::Plain("VoiceInterface.OnSpeechToText");
    if (code == VoiceService::kTranscribed) {
        Log::Plain("OnSpeechToText succ, result:{0}", text);
        translateEnd_.Call(true, fileId, text);
    } else {
        Log::Plain("OnSpeechToText error,{0}", code);
        translateEnd_.Call(false, fileId, code);
    }
}

}  // namespace orvane
