#include "engine/device/DeviceBridge.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/device/phone/SimulatedPhone.h"

namespace engine {
namespace {

class Mailbox {
public:
    void Add(std::function<void()> work) { waiting_.push_back(std::move(work)); }

private:
    void Empty() {
        for (const auto& work : std::exchange(waiting_, {})) Guard(work);
    }

    std::vector<std::function<void()>> waiting_;
    Connection everyFrame_ = FrameLoop::At(Stage::Input, [this] { Empty(); });
};

}  // namespace

DeviceHandle DeviceBridge::Class(std::string_view name) {
    static const std::vector<DeviceHandle> classes = MakeSimulatedPhone();
    for (const DeviceHandle& candidate : classes) {
        if (candidate->ClassName() == name) return candidate;
    }
    throw DeviceError(Format("the device has no class {0}", name));
}

DeviceHandle DeviceBridge::CurrentActivity() {
    return Class(kPlayerClass)->Field("currentActivity");
}

DeviceHandle DeviceBridge::RequireActivity() {
    DeviceHandle activity = CurrentActivity();
    if (!activity) throw DeviceError("the device has no current activity");
    return activity;
}

void DeviceBridge::Send(std::string objectName, std::string method, std::string argument) {
    Post([objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
        const Ref<SceneObject> object = SceneObject::Find(objectName);
        if (object && object->Deliver(method, argument)) return;
        Log::Error("A message from the device was lost: no object \"{0}\" takes {1}", objectName, method);
    });
}

void DeviceBridge::Post(std::function<void()> work) {
    static Mailbox mailbox;
    mailbox.Add(std::move(work));
}

}  // namespace engine
