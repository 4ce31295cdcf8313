/*
 * Puts a recording activity in front of the simulated phone's and starts the game on it. What the
 * game calls arrives at the spy's `Invoke`, which notes it as text, then answers from `answers` or
 * passes it on to the phone. What the game calls back arrives at functions made by the Lua `Note`,
 * which gather in the global `notes` until `TakeNotes` empties it.
 */
#include "support/PhoneTest.h"

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "engine/core/frame/Input.h"
#include "engine/device/DeviceBridge.h"

namespace orvane::test {
namespace {

using engine::DeviceBridge;
using engine::Format;

struct ArgumentText {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(const auto& value) const { return Format("{0}", value); }
    // An object is taken to be an intent; the cast throws for any other. Its extras go through
    // this same visitor, so an extra `id` of 5 becomes "id=5;".
    std::string operator()(const engine::DeviceHandle& object) const {
        std::string text;
        for (const auto& [key, value] : dynamic_cast<const engine::Intent&>(*object).extras) {
            if (key != "persistentDataPath") text += Format("{0}={1};", key, std::visit(*this, value));
        }
        return text;
    }
};

}  // namespace

std::shared_ptr<SpyActivity> SpyActivity::Install() {
    // The spy takes hold of the present activity before it replaces it, so that it has somewhere
    // to forward to.
    auto spy = std::make_shared<SpyActivity>(DeviceBridge::CurrentActivity());
    DeviceBridge::Class(DeviceBridge::kPlayerClass)->SetField("currentActivity", spy);
    return spy;
}

engine::DeviceValue SpyActivity::Invoke(std::string_view method, const engine::DeviceArguments& arguments) {
    std::string list;
    for (const auto& argument : arguments) list += (list.empty() ? "" : ", ") + std::visit(ArgumentText(), argument);
    calls.push_back(Format("{0}({1})", method, list));
    const auto answer = answers.find(method);
    return answer != answers.end() ? answer->second : phone_->Invoke(method, arguments);
}

PhoneTest::PhoneTest(engine::PlatformKind platform) : ScriptTest(platform) {
    // `select('#', ...)` also counts nil arguments, so `Note('paid')(nil, 3)` notes "paid nil 3".
    AddScript("Main.lua", R"(
        Sdk, notes = SDKHelper.instance, {}
        function Main() end
        function Note(name)
            return function(...)
                local words = {name}
                for index = 1, select('#', ...) do words[index + 1] = tostring((select(index, ...))) end
                notes[#notes + 1] = table.concat(words, ' ')
            end
        end)");
}

void PhoneTest::StartGame(PlatformDataEnum edition) {
    // The root becomes active only when both components are on it and the edition is set.
    root_->SetActive(false);
    root_->Add<GameConfig>()->platformTag = edition;
    root_->Add<Engine>();
    root_->SetActive(true);
    Engine::instance()->InitGame();
    RunFrames(2);
}

std::vector<std::string> PhoneTest::TakeNotes() {
    auto notes = Eval<std::vector<std::string>>("notes");
    // Callbacks look `notes` up at each call, so those made earlier write into the new table.
    Run("notes = {}");
    return notes;
}

void PhoneTest::PressBackKey() {
    engine::Input::Post(engine::KeyEvent{engine::Key::Escape, true});
    engine::Input::Post(engine::KeyEvent{engine::Key::Escape, false});
    RunFrames(2);
}

}  // namespace orvane::test
