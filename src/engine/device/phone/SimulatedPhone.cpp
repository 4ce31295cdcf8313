/*
 * Builds the objects that the game reaches through the device bridge and gives them their methods
 * and fields. Most answers come from settings read at the time of the call. The photo activity
 * takes part in a longer path: the game passes an `Intent` to the activity's "startActivity",
 * which calls "onCreate" here, and the result goes back as a message to the object named in the
 * intent. The battery file is written once, before the objects are made.
 */
#include "engine/device/phone/SimulatedPhone.h"

#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/phone/PhoneActivity.h"

namespace engine {
namespace {

/// A PNG file of one grey pixel.
constexpr std::string_view kGreyPicture =
    "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000"
    "000c49444154789c636868680000030401814bd3d2100000000049454e44ae426082";

/// The battery's level is a file of the system, not a method.
void ChargeBattery() {
    // Without the setting the file is left as it is, even though the activity's query then answers
    // 100.
    if (!Settings::Has("phoneBattery")) return;
    // A setting of 55 gives the text "55" and a line break.
    ReplaceFile(Platform::DevicePath("/sys/class/power_supply/battery/capacity"),
                Format("{0}\n", Settings::Integer("phoneBattery", 100)));
}

DeviceHandle MakePlayer() {
    auto player = std::make_shared<DeviceObject>(std::string(DeviceBridge::kPlayerClass));
    player->SetField("currentActivity", std::make_shared<PhoneActivity>());
    return player;
}

// Two objects share one name: the class, which holds only the field "instance", and the instance,
// which has the method. A call on the class itself would throw, so the way leads through
// `Field("instance")`.
DeviceHandle MakeAnalytics() {
    const std::string name = "com.dorv.plugins.DataAnalysisToSDK";
    auto plugIn = std::make_shared<DeviceObject>(name);
    plugIn->Define("SendGameDataToSDK", [](const std::string& event, const std::string& data) {
        Log::Plain("Phone: analytics event {0} {1}", event, data);
    });
    auto plugInClass = std::make_shared<DeviceObject>(name);
    plugInClass->SetField("instance", plugIn);
    return plugInClass;
}

void TakePhoto(const Intent& intent) {
    const std::string source = Settings::Text("phonePhoto");
    // The extra is a phone path, and the message below carries the translated one, which can be
    // opened directly. Each photo replaces the one before.
    const std::string file = Platform::DevicePath(intent.TextExtra("persistentDataPath")) + "/photo.png";
    // The setting names a file that is read as it stands, without translation to a phone path. The
    // dereference relies on the constant being valid hex.
    ReplaceFile(file, source.empty() ? *FromHex(kGreyPicture) : ReadFile(source));
    // Sent after the file is written, so the picture is there when the message arrives. A missing
    // extra throws a `DeviceError`.
    DeviceBridge::Send(intent.TextExtra("gameObjectName"), intent.TextExtra("callBackName"), "photoResult::" + file);
}

DeviceHandle MakeGallery() {
    auto gallery = std::make_shared<DeviceObject>("com.dorv.plugins.GalleryManager");
    // An object that is not an `Intent` makes the cast to a reference throw `std::bad_cast`.
    gallery->Define("onCreate", [](const DeviceHandle& intent) { TakePhoto(dynamic_cast<const Intent&>(*intent)); });
    return gallery;
}

DeviceHandle MakeIosApp() {
    auto app = std::make_shared<DeviceObject>(std::string(DeviceBridge::kIosAppClass));
    // Answers a path, not the picture's bytes, and does not check that the file exists.
    app->Define("_GetImage",
                [](const std::string& name) { return JoinInside(Platform::StreamingFolder(), name).string(); });
    app->Define("_GetPayBGColorIndex", [] { return Settings::Integer("phonePayColorIndex", 0); });
    app->Define("_GetDisplayName", [] { return Settings::Text("phoneAppName", "Orvane"); });
    // The same source as the activity's "GetPackageVersion", so both sides report one version.
    app->Define("_GetBundleVersion", &PhoneActivity::PackageVersion);
    app->Define("_GetAdditionColor_RGBA", [] { return Settings::Text("phoneAdditionColor"); });
    app->Define("_GetAppStorePayItemStr", [] { return Settings::Text("phonePayItems"); });
    return app;
}

}  // namespace

std::vector<DeviceHandle> MakeSimulatedPhone() {
    Guard(ChargeBattery);
    return {MakePlayer(), MakeAnalytics(), MakeGallery(), MakeIosApp()};
}

}  // namespace engine
