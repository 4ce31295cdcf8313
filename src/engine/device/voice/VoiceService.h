#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/device/voice/Microphone.h"

namespace engine {

class Voice;

/// Voice messages. It really records and plays, as AMR files; its server is a folder (the setting `voiceStore`), which
/// answers at once and so never needs a time-out; and it has no speech recogniser, only the setting `voiceTranscript`.
/// Outcomes are told to the listener inside `Poll`, and nowhere else. Main thread only.
class VoiceService {
public:
    enum class Mode { RealTime, Messages, Translation };

    // What a call answers at once.
    static constexpr int kOk = 0;
    static constexpr int kNoUser = 1;
    static constexpr int kNotInitialised = 2;
    static constexpr int kNoMicrophone = 3;

    // What a completion carries.
    static constexpr int kKeyApplied = 12289;
    static constexpr int kUploaded = 12293;
    static constexpr int kDownloaded = 12295;
    static constexpr int kPlayed = 12297;
    static constexpr int kTranscribed = 16385;
    static constexpr int kOffline = 101;
    static constexpr int kBadFile = 102;  ///< missing, unwritable or no voice message
    static constexpr int kNoTranscript = 103;

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnApplyMessageKeyComplete(int code) = 0;
        virtual void OnUploadReccordFileComplete(int code, const std::string& path, const std::string& fileId) = 0;
        virtual void OnDownloadRecordFileComplete(int code, const std::string& path, const std::string& fileId) = 0;
        virtual void OnPlayRecordFilComplete(int code, const std::string& path) = 0;
        virtual void OnSpeechToText(int code, const std::string& fileId, const std::string& text) = 0;
    };

    /// Null when the setting `voiceAvailable` is false.
    static VoiceService* Instance();

    VoiceService(const VoiceService&) = delete;
    VoiceService& operator=(const VoiceService&) = delete;

    void SetServer(std::string address) { server_ = std::move(address); }
    int SetAppInfo(std::string_view appId, std::string_view appKey, std::string_view user);
    void Init();
    void SetMode(Mode mode) { mode_ = mode; }
    std::optional<Mode> CurrentMode() const { return mode_; }
    void ApplyMessageKey(std::chrono::milliseconds timeout);
    /// Limited to between a second and two minutes.
    void SetMaxMessageLength(std::chrono::milliseconds length);
    /// The listener must outlive the service's last `Poll`.
    void SetListener(Listener& listener) { listener_ = &listener; }

    int StartRecording(std::string path);
    /// Writes the file.
    void StopRecording();
    /// 0 for a file that is no voice message.
    static float SecondsOf(const std::string& path);

    void Upload(const std::string& path, std::chrono::milliseconds timeout);
    void Download(const std::string& fileId, const std::string& path, std::chrono::milliseconds timeout);
    void SpeechToText(const std::string& fileId, int language, std::chrono::milliseconds timeout);

    void Play(const std::string& path);
    /// What is stopped reports no completion.
    void StopPlaying();

    /// A recording leaves out the time between these two.
    void Pause();
    void Resume();

    void Poll();

private:
    VoiceService();

    std::string server_;
    std::string user_;
    bool initialised_ = false;
    std::optional<Mode> mode_;
    std::chrono::milliseconds maxLength_{60'000};

    std::optional<Microphone> microphone_;
    std::string recordingPath_;
    std::shared_ptr<Voice> playing_;
    std::string playingPath_;

    Listener* listener_ = nullptr;
    std::vector<std::function<void(Listener&)>> completions_;
    Connection atShutdown_;
};

}  // namespace engine
