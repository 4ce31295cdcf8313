/*
 * Answers the questions of `LogHelp` about the device, either with a fixed record or by calls on
 * the Android activity, which `Activity` fetches on first use and keeps.
 */
#include "platform/reports/PlatformLogs.h"

#include "app/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceBridge.h"

namespace orvane {

using engine::DeviceBridge;
using engine::Log;

// Holds all six fields that `LogHelp::InitDeviceInfo` reads, so the same parsing runs without a
// device.
std::string BaseLog::GetDeviceInfo() {
    return R"({"udid":"sample-device-0001","device_model":"sample#desk#phone","os_ver":"4.3","group_id":2,)"
           R"("os_name":"android","mac_addr":"02:00:00:00:00:00"})";
}

std::string AndroidLog::GetDeviceInfo() {
    Log::Plain("GetDeviceInfo");
    return Activity().Call<std::string>("GetDevicesInfo");
}

int AndroidLog::GetChannelId(int known) {
    // Without the SDK the caller's id comes back unchanged, and the edition's channel stands.
    if (!GameConfig::instance()->useSdk()) return known;
    const int channelId = Activity().Call<int>("GetChannelId");
    Log::Plain("channelId{0}", channelId);
    return channelId;
}

void AndroidLog::StartCopy(const std::string& oldPath, const std::string& newPath) {
    Activity().Call("StartCopy", {oldPath, newPath});
}

void AndroidLog::StartUnzip(const std::string& oldPath, const std::string& newPath) {
    Activity().Call("StartUnzip", {oldPath, newPath});
}

engine::DeviceObject& AndroidLog::Activity() {
    if (!javaObject_) {
        // This lookup only feeds the log and may be empty. `RequireActivity` supplies the handle
        // that is kept.
        const engine::DeviceHandle activity = DeviceBridge::CurrentActivity();
        Log::Plain("{0}", activity ? activity->ClassName() : "get static object fail ***");
        javaObject_ = DeviceBridge::RequireActivity();
    }
    return *javaObject_;
}

}  // namespace orvane
