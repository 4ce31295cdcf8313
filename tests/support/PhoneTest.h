#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/config/PlatformData.h"
#include "engine/device/DeviceObject.h"
#include "support/ScriptTest.h"

namespace orvane::test {

/// Stands between the game and the simulated phone's activity, and notes each call as "method(argument, ...)".
class SpyActivity final : public engine::DeviceObject {
public:
    static std::shared_ptr<SpyActivity> Install();
    explicit SpyActivity(engine::DeviceHandle phone) : DeviceObject("Spy"), phone_(std::move(phone)) {}

    engine::DeviceValue Invoke(std::string_view method, const engine::DeviceArguments& arguments) override;

    std::vector<std::string> calls;
    /// By method, in place of the phone's.
    std::map<std::string, engine::DeviceValue, std::less<>> answers;

private:
    engine::DeviceHandle phone_;
};

/// A game that can be started on the simulated phone, with its configuration and its shell, which steps the ticks and
/// can restart the scripts. Each run of them has `Sdk`, the facade, and `Note(name)`, which makes a callback.
class PhoneTest : public ScriptTest {
protected:
    explicit PhoneTest(engine::PlatformKind platform = engine::PlatformKind::Android);

    /// Runs the frames that the facade and its adapter need to be ready.
    void StartGame(PlatformDataEnum edition = PlatformDataEnum::AndroidFullPackage);
    /// The calls of those callbacks since the last time: each is the name and the arguments, separated by blanks.
    static std::vector<std::string> TakeNotes();
    static void PressBackKey();

    engine::Ref<engine::SceneObject> root_ = engine::SceneObject::Create("Root");
    std::shared_ptr<SpyActivity> activity_ = SpyActivity::Install();
};

}  // namespace orvane::test
