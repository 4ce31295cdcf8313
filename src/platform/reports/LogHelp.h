#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/objects/Component.h"
#include "engine/web/Form.h"
#include "platform/reports/PlatformLogs.h"
#include "update/versions/VersionData.h"

namespace orvane {

/// Knows the device, and posts the install reports (see `docs/formats.md`), which are sent and forgotten. It stands in
/// the first level, after `GameConfig`, and stays for the run. Main thread only.
class LogHelp final : public engine::Component {
public:
    static const engine::Ref<LogHelp>& instance() { return instance_; }

    /// Reads the channel and the device info record. A bad record throws; what was read before the fault is kept.
    void InitDeviceInfo();
    void SetChannelID(int id);
    void SetPlatformTag(std::string tag) { platform_tag = std::move(tag); }
    /// The editor reports no version.
    void SetAppVer(std::string version);

    /// The machine's last address of a family (0 is IPv4, 1 IPv6); none when it has no IPv6 at all.
    static std::optional<std::string> GetIP(int family);
    /// The text on the clipboard.
    static std::string GetCrtV();
    std::string GetLocalAppShowVer() const { return installVD_.appShowVersion; }
    std::string GetLocalUpdataShowVer() const { return installVD_.updateShowVersion; }
    /// The record as the device gave it.
    const std::optional<std::string>& GetDeviceInfo() const { return content; }

    // See `BaseLog`.
    std::string GetNetworkState() { return logIns_->GetNetWorkState(); }
    void SetSceneBrightness(int brightness) { logIns_->SetSceneBrightness(brightness); }
    void StartCopy(const std::string& source, const std::string& destination) {
        logIns_->StartCopy(source, destination);
    }
    void StartUnzip(const std::string& source, const std::string& destination) {
        logIns_->StartUnzip(source, destination);
    }
    std::string GetCopyStatus() { return logIns_->GetCopyStatus(); }
    int GetCopyNum() { return logIns_->GetCopyNum(); }

    // The reports: at boot, at the login screen, and at each step of an update. None is posted in check-bag mode.
    void ActiveGameHttpRequest();
    void LoadVersionHttpRequest();
    /// Times are in seconds: the Unix time at which the update began, and how long it has taken.
    void UpdateVersionHttpRequest(std::int64_t reachUpdateTimeStamp, int updateStatus, int useTime);

    /// Composes the publisher's signed notice of an event. No server takes it, so it is not sent.
    engine::Form SendMessageToPlatform(int eventId, std::string_view cid, std::string_view uid) const;
    /// The digest of a text in which each character outside ASCII counts as "?".
    static std::string Md5Sum(std::string_view text);

    // Kept for the scripts.
    /// The setting `encodePassword`, until a script sets another.
    static std::string EncodePassword();
    static void SetEncodePassword(std::string password);
    /// The name of a text encoding; setting none brings back "utf-8".
    static std::string DefaultEncoding() { return encoding_.value_or("utf-8"); }
    static void SetDefaultEncoding(std::optional<std::string> encoding) { encoding_ = std::move(encoding); }
    static inline bool LogError = false;
    std::string network;
    std::string app_channel;
    std::string platform_tag;

    // What the reports send. The scripts may overwrite any of it.
    std::string device_model;
    std::string os_name;
    std::string os_ver;
    std::string mac_addr;
    std::string udid;
    std::string app_ver;
    int group_id = 2;
    int channel_id = 99999;
    std::string logSign;

    std::optional<std::string> content;
    std::string ip;

private:
    void OnCreate() override;

    engine::Form CommonFields();
    void Post(std::string_view path, int eventId, const engine::Form& form) const;

    static inline engine::Ref<LogHelp> instance_;
    static inline std::optional<std::string> encoding_;

    std::unique_ptr<BaseLog> logIns_ = std::make_unique<BaseLog>();
    VersionData installVD_;
};

}  // namespace orvane
