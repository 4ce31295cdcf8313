/*
 * Records, stores, fetches and plays voice messages, with a folder in the place of a server. A
 * request does its work at once, but its outcome is put into completions_ as a closure, and Poll
 * hands these to the listener later. Recording needs a user from SetAppInfo and then Init;
 * StartRecording opens the microphone and StopRecording writes the file. Messages are read through
 * ReadMessage, which bounds and checks them, and an exception on the way becomes a code by way of
 * Attempt.
 */
#include "engine/device/voice/VoiceService.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/device/Device.h"
#include "engine/device/voice/Amr.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// 1 MiB. Two minutes of the service's own recording are 6000 frames of 32 bytes, about 192 KB.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

std::filesystem::path StoredFile(std::string_view fileId) {
    return JoinInside(Settings::Text("voiceStore", Platform::PersistentFolder() + "/voice-store"), fileId);
}

/// Not from `Random`, whose runs may repeat: clients that share a store must not collide.
std::string NewFileId() {
    std::random_device random;
    return Format("{0:08x}{1:08x}{2:08x}", random(), random(), random());
}

/// Throws unless the file is a voice message.
std::string ReadMessage(const std::filesystem::path& path) {
    if (std::filesystem::file_size(path) > kMaxFileSize) throw FileError("read", path, EFBIG);
    std::string message = ReadFile(path);
    // Called only for its exception: the length is dropped.
    AmrSeconds(message);
    return message;
}

/// Answers whether work on a file succeeded. The game is told only a code, so the reason goes to the log.
bool Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Voice: {0}", error.what());
        return false;
    }
}

/// The code of a request to the server.
int Ask(int success, const std::function<void()>& work) {
    if (!Device::IsOnline()) return VoiceService::kOffline;
    return Attempt(work) ? success : VoiceService::kBadFile;
}

}  // namespace

// The service is a static and would otherwise hold the capture device until the statics are
// destroyed, so the shutdown stage closes it.
VoiceService::VoiceService() : atShutdown_(FrameLoop::At(Stage::Shutdown, [this] { microphone_.reset(); })) {}

VoiceService* VoiceService::Instance() {
    static VoiceService service;
    return Settings::Flag("voiceAvailable", true) ? &service : nullptr;
}

int VoiceService::SetAppInfo(std::string_view /*appId*/, std::string_view /*appKey*/, std::string_view user) {
    user_ = user;
    return user.empty() ? kNoUser : kOk;
}

void VoiceService::Init() {
    initialised_ = !user_.empty();
    if (initialised_) Log::Plain("Voice: {0} has joined {1}", user_, server_);
}

void VoiceService::ApplyMessageKey(std::chrono::milliseconds /*timeout*/) {
    const int code = Device::IsOnline() ? kKeyApplied : kOffline;
    completions_.emplace_back([=](Listener& listener) { listener.OnApplyMessageKeyComplete(code); });
}

void VoiceService::SetMaxMessageLength(std::chrono::milliseconds length) {
    maxLength_ = std::clamp<std::chrono::milliseconds>(length, 1s, 2min);
}

int VoiceService::StartRecording(std::string path) {
    if (!initialised_) return kNotInitialised;
    recordingPath_ = std::move(path);
    // The limit in samples: 60000 ms times 8000, divided by 1 s, is 480000. If opening throws,
    // microphone_ is left empty and StopRecording does nothing.
    return Attempt([this] { microphone_.emplace(kAmrRate, maxLength_ * kAmrRate / 1s); }) ? kOk : kNoMicrophone;
}

void VoiceService::StopRecording() {
    if (!microphone_) return;
    // Copied first, since the reset destroys the buffer with the microphone.
    const std::vector<std::int16_t> samples = microphone_->Samples();
    microphone_.reset();
    Guard([&] { ReplaceFile(recordingPath_, EncodeAmr(samples)); });
}

float VoiceService::SecondsOf(const std::string& path) {
    float seconds = 0;
    Attempt([&] { seconds = AmrSeconds(ReadMessage(path)); });
    return seconds;
}

void VoiceService::Upload(const std::string& path, std::chrono::milliseconds /*timeout*/) {
    std::string fileId = NewFileId();
    const int code = Ask(kUploaded, [&] { ReplaceFile(StoredFile(fileId), ReadMessage(path)); });
    if (code != kUploaded) fileId.clear();
    // The captures are copies, because the caller's path may be gone by the time Poll runs.
    completions_.emplace_back([=](Listener& listener) { listener.OnUploadReccordFileComplete(code, path, fileId); });
}

void VoiceService::Download(const std::string& fileId, const std::string& path, std::chrono::milliseconds /*timeout*/) {
    const int code = Ask(kDownloaded, [&] { ReplaceFile(path, ReadMessage(StoredFile(fileId))); });
    completions_.emplace_back([=](Listener& listener) { listener.OnDownloadRecordFileComplete(code, path, fileId); });
}

void VoiceService::SpeechToText(const std::string& fileId, int /*language*/, std::chrono::milliseconds /*timeout*/) {
    // The message is read even when there is no transcript, so kOffline and kBadFile take
    // precedence over kNoTranscript.
    const int found = Settings::Has("voiceTranscript") ? kTranscribed : kNoTranscript;
    const int code = Ask(found, [&] { ReadMessage(StoredFile(fileId)); });
    const std::string text = code == kTranscribed ? Settings::Text("voiceTranscript") : "";
    completions_.emplace_back([=](Listener& listener) { listener.OnSpeechToText(code, fileId, text); });
}

void VoiceService::Play(const std::string& path) {
    // Comes before the file is read, so a bad file silences the earlier message too.
    StopPlaying();
    Samples samples{{}, kAmrRate};
    if (!Attempt([&] { samples.values = DecodeAmr(ReadMessage(path)); })) {
        completions_.emplace_back([=](Listener& listener) { listener.OnPlayRecordFilComplete(kBadFile, path); });
        return;
    }
    playing_ = std::make_shared<Voice>(std::make_shared<const Samples>(std::move(samples)), Vector2(1), false);
    playingPath_ = path;
    AudioOutput::Play(playing_);
}

void VoiceService::StopPlaying() {
    // With playing_ emptied, Poll finds no ended voice to report.
    if (playing_) std::exchange(playing_, nullptr)->Stop();
}

void VoiceService::Pause() {
    if (microphone_) microphone_->SetPaused(true);
}

void VoiceService::Resume() {
    if (microphone_) microphone_->SetPaused(false);
}

void VoiceService::Poll() {
    if (playing_ && playing_->HasEnded()) {
        // Emptied before the listener is told, so that it may call Play from its callback.
        playing_ = nullptr;
        completions_.emplace_back(
            [path = playingPath_](Listener& listener) { listener.OnPlayRecordFilComplete(kPlayed, path); });
    }
    // The queue is swapped for an empty one first: a listener may make new requests while it is
    // being told, and those would otherwise grow the vector under this loop. They wait for the
    // next Poll. With no listener set, outcomes are dropped.
    for (const auto& complete : std::exchange(completions_, {})) {
        if (listener_) Guard([&] { complete(*listener_); });
    }
}

}  // namespace engine
