#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/device/DeviceObject.h"

namespace engine {

/// The way to the device side of the app, and back. Behind it stands the simulated phone, on every platform.
/// Main thread only.
class DeviceBridge {
public:
    /// The engine's own class on the device. Its static field "currentActivity" holds the app's activity.
    static constexpr std::string_view kPlayerClass = "engine.Player";
    /// The class whose methods stand for the functions that the iOS side of the app provides.
    static constexpr std::string_view kIosAppClass = "engine.IosApp";

    /// A class, with its static fields and methods. Throws `DeviceError` when the device has none of this name.
    static DeviceHandle Class(std::string_view name);

    /// The app's activity, or null while there is none: `DeviceBridge::CurrentActivity()->Call("InitSdk")`.
    static DeviceHandle CurrentActivity();
    /// The same, but throws `DeviceError` when there is none.
    static DeviceHandle RequireActivity();

    /// The device side's way to answer: at the start of the next frame the message goes to `Component::Receive` of the
    /// scene object with this name. An error is logged when nothing takes it.
    static void Send(std::string objectName, std::string method, std::string argument);
    /// Runs device-side work at the start of the next frame, in order with the messages.
    static void Post(std::function<void()> work);
};

}  // namespace engine
