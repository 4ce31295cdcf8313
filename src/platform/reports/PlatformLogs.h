#pragma once

#include <string>

#include "engine/device/DeviceObject.h"

// The bridges through which `LogHelp` asks the platform about the device. Main thread only.

namespace orvane {

/// The bridge of the editor and the desktop, whose answers are fixed.
class BaseLog {
public:
    virtual ~BaseLog() = default;

    virtual std::string GetNetWorkState() { return "wifi"; }
    /// The device info record (see `docs/formats.md`).
    virtual std::string GetDeviceInfo();
    /// `known` is the id that `LogHelp` holds so far.
    virtual int GetChannelId(int known) { return known; }
    virtual void SetSceneBrightness(int /*brightness*/) {}

    virtual void StartCopy(const std::string& /*oldPath*/, const std::string& /*newPath*/) {}
    virtual void StartUnzip(const std::string& /*oldPath*/, const std::string& /*newPath*/) {}
    /// Empty while the job runs, then "ok" or what went wrong.
    virtual std::string GetCopyStatus() { return {}; }
    /// The files done so far.
    virtual int GetCopyNum() { return 0; }
};

class IOSLog final : public BaseLog {};

/// Asks the current activity. What that throws reaches the caller.
class AndroidLog final : public BaseLog {
public:
    std::string GetNetWorkState() override { return Activity().Call<std::string>("GetNetworkState"); }
    std::string GetDeviceInfo() override;
    /// The activity is asked only in an edition that uses the SDK.
    int GetChannelId(int known) override;
    void SetSceneBrightness(int brightness) override { Activity().Call("setSceneBrightness", {brightness}); }

    void StartCopy(const std::string& oldPath, const std::string& newPath) override;
    void StartUnzip(const std::string& oldPath, const std::string& newPath) override;
    std::string GetCopyStatus() override { return Activity().Call<std::string>("GetCopyStatus"); }
    int GetCopyNum() override { return Activity().Call<int>("GetCopyNum"); }

private:
    engine::DeviceObject& Activity();

    engine::DeviceHandle javaObject_;
};

}  // namespace orvane
