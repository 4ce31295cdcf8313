/*
 * Serves the features that the Android adapters share, from the activity, the battery's system
 * file and the engine's network state. Photo results come back as messages to the object and
 * method named in the intent. Signal strength is pushed in through `OnSignalStrengthsChanged` and
 * waits in `netStrength_` until `GetSignalStrength` is asked.
 */
#include "platform/sdk/AndriodSDKParent.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/values/Text.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceBridge.h"

namespace orvane {
namespace {

using engine::Device;
using engine::DeviceBridge;
using engine::Log;
using engine::Platform;

// The device side gets this name as text, from both `Init` and `GetPhoto`, so renaming a method in
// the code would not carry over to it.
constexpr const char* kCallBackMethod = "OnMessage";

}  // namespace

void AndriodSDKParent::Init(Text callBackObjectName) {
    Call("initCallBackGameObject", {callBackObjectName, kCallBackMethod});
}

float AndriodSDKParent::GetBatteryLevel() {
    try {
        const std::string text = engine::ReadFile(Platform::DevicePath("/sys/class/power_supply/battery/capacity"));
        Log::Warning("AndriodSDKParent.GetBatteryLevel,__{0}", text);
        const std::optional<float> level = engine::ParseFloat(text);
        // Thrown to reach the handler below, so that a text that is no number ends like a failed
        // read, in -1.
        if (!level) throw std::runtime_error("the capacity is not a number");
        // The file's figure is passed on unscaled: "87" gives 87, not 0.87.
        return *level;
    } catch (const std::exception& error) {
        Log::Plain("Failed to read battery power; {0}", error.what());
        return -1;
    }
}

std::string AndriodSDKParent::GetNetworkState() {
    if (!Device::IsOnline()) return std::string(NETWORN_UNKNOW);
    // Any connection other than Wi-Fi counts as mobile.
    return std::string(Device::IsOnWifi() ? NETWORN_WIFI : NETWORN_MOBILE);
}

float AndriodSDKParent::GetSignalStrength() {
    // Online but before the first report this gives -1; offline it gives 0, whatever was reported.
    const float strength = Device::IsOnline() ? static_cast<float>(netStrength_) : 0;
    Log::Warning("AndriodSDKParent.GetSignalStrength,__{0} {1}", strength, engine::NameOf(Device::Network()));
    return strength;
}

void AndriodSDKParent::OnSignalStrengthsChanged(Text strength) {
    const std::optional<float> number = engine::ParseFloat(strength);
    // The bound is 2 to the power 31, because converting a larger float to int is undefined; NaN
    // and infinity fail the test too. "-71.6" is stored as -71, and a rejected text leaves the
    // last strength in place.
    if (number && std::abs(*number) < 0x1p31F) netStrength_ = static_cast<int>(*number);
}

std::string AndriodSDKParent::callStringMethod(Text className, Text methodName, Text json) {
    return Call<std::string>("callStringMethod", {className, methodName, json});
}

void AndriodSDKParent::GetPhoto(GetPhotoType photoType, bool isCutPicture) {
    if (!gallerySdk_) gallerySdk_ = DeviceBridge::Class("com.dorv.plugins.GalleryManager");
    const char* type = photoType == GetPhotoType::Camera ? "Camera" : "Gallery";
    Log::Plain("GetPhoto GetPhotoType={0} isCutPicture={1}", type, isCutPicture);

    const auto intent = std::make_shared<engine::Intent>(gallerySdk_);
    // The object's own name is what `Init` gets, and is known before the first frame too.
    intent->extras = {{"type", type},
                      {"persistentDataPath", Platform::PersistentFolder()},
                      {"isCutPicture", isCutPicture},
                      {"gameObjectName", Name()},
                      {"callBackName", kCallBackMethod}};
    Call("startActivity", {intent});
}

engine::DeviceObject& AndriodSDKParent::javaObject() {
    // When this throws, the handle stays empty and the next call tries again.
    if (!javaObject_) javaObject_ = DeviceBridge::RequireActivity();
    return *javaObject_;
}

}  // namespace orvane
