#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/ticks/Tick.h"
#include "engine/device/voice/VoiceService.h"
#include "engine/script/ScriptFunction.h"

namespace orvane {

/// Voice messages for the scripts: record, upload, play by id, turn into text. It polls the voice service once a tick
/// and hands each completion to a script callback. Before `Login` an operation only writes an error line.
/// Main thread only.
class VoiceInterface final : public Tick, private engine::VoiceService::Listener {
public:
    /// The shell must exist at the first call, to tell it of pauses.
    static VoiceInterface& GetIns();
    /// Where recordings and downloaded messages lie; it ends with "/".
    static std::string cachePath();

    int Init(std::string appId, std::string appKey);
    /// - `unloadEnd(path, fileId)`, or on failure `unloadEnd(path, nil, code)`
    /// - `translateEnd(true, fileId, text)`, or `translateEnd(false, fileId, code)`
    /// - `playEnd(succeeded)`
    void SetLuaCallback(engine::ScriptFunction unloadEnd, engine::ScriptFunction translateEnd,
                        engine::ScriptFunction playEnd);

    /// `ReLogin`, unless there has been a login.
    int Login(std::string_view uid, int mode, int maxTime);
    /// `mode` is 0 for real time, 1 for messages, 2 for messages with translation; `maxTime` is in milliseconds.
    /// Answers 0, the service's error number, or -1000 when there is no service.
    int ReLogin(std::string_view uid, int mode, int maxTime);
    /// The service is kept for the whole run.
    static void Logout() {}

    /// The new file's path, or the service's error number as text.
    std::optional<std::string> RecordStart();
    /// The file's path and its length in seconds.
    std::optional<std::array<std::string, 2>> RecordStop();

    /// Uploads.
    void UnloadVoice(const std::string& path);
    void TranslateVoice(const std::string& fileId);
    /// Downloads the message first, unless that has been done. The id must be a plain file name.
    bool PlayVoice(const std::string& fileId);
    bool PlayVoiceFile(const std::string& path);
    bool StopPlayVoice();

    void Update(float delta) override;

    /// Null until a login.
    engine::VoiceService* VoiceEngine = nullptr;
    /// Of the current or last recording.
    std::string filePath;
    bool isRecording = false;
    /// The id of the last upload that succeeded.
    std::string m_fileid;
    /// The message to play when its download arrives.
    std::optional<std::string> curPlayVoiceId;

    // Kept for the scripts.
    float voiceTime = 0;
    std::string s_strLog;
    std::string userId;

private:
    VoiceInterface();

    /// Writes the operation's error line when there is none.
    bool HasEngine(std::string_view operation) const;

    void OnApplyMessageKeyComplete(int code) override;
    void OnUploadReccordFileComplete(int code, const std::string& path, const std::string& fileId) override;
    void OnDownloadRecordFileComplete(int code, const std::string& path, const std::string& fileId) override;
    void OnPlayRecordFilComplete(int code, const std::string& path) override;
    void OnSpeechToText(int code, const std::string& fileId, const std::string& text) override;

    std::string appId_;
    std::string appKey_;
    engine::ScriptFunction unloadEnd_;
    engine::ScriptFunction translateEnd_;
    engine::ScriptFunction playEnd_;
};

}  // namespace orvane
