/*
 * Runs a Lua host on scripts held in memory and lets a test work with it. The constructor installs
 * the loader before it starts the host, whose scripts come from there. `Run`, `Eval` and `ErrorOf`
 * ask for the live host's machine each time, so they also work on a host started later.
 */
#include "support/ScriptTest.h"

#include <map>
#include <utility>

#include "app/scripting/LuaClientOVN.h"
#include "app/scripting/LuaLoadFileOVN.h"

namespace orvane::test {

class ScriptTest::Loader : public LuaLoadFileOVN {
public:
    std::optional<std::string> ReadFile(const std::string& fileName) override {
        const auto script = scripts.find(fileName);
        return script != scripts.end() ? std::optional(script->second) : std::nullopt;
    }

    std::map<std::string, std::string> scripts{{"Common/Global.lua", ""}, {"Main.lua", "function Main() end"}};
};

ScriptTest::ScriptTest(engine::PlatformKind platform) : EngineTest(platform), loader_(std::make_shared<Loader>()) {
    LuaLoadFileOVN::SetInstance(loader_);
    StartScripts();
}

engine::ScriptMachine& ScriptTest::Machine() {
    if (!LuaClientOVN::Instance()) throw std::logic_error("no Lua host lives");
    return LuaClientOVN::Instance()->luaState();
}

void ScriptTest::Run(std::string_view source) {
    if (!Compile(source).Call()) Abandon(source);
}

std::string ScriptTest::ErrorOf(std::string_view source) {
    // The statements are compiled apart and passed in as a function, so that `pcall` catches what
    // they raise: `error('x', 0)` gives "x". An empty string counts as true in Lua, so success
    // does yield ''.
    const auto attempt = Compile("local fine, problem = pcall(...) return fine and '' or tostring(problem)");
    return attempt.CallFor<std::string>(Compile(source)).value();
}

void ScriptTest::AddScript(std::string fileName, std::string source) {
    loader_->scripts[std::move(fileName)] = std::move(source);
}

void ScriptTest::StopScripts() {
    if (LuaClientOVN::Instance()) LuaClientOVN::Instance()->DestroyNow();
}

void ScriptTest::StartScripts() {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Find("/Scripts");
    // An object left from an earlier host is used again, so that no second "Scripts" appears.
    if (!object) object = engine::SceneObject::Create("Scripts");
    object->KeepAcrossLevels();
    object->Add<LuaClientOVN>();
}

engine::ScriptFunction ScriptTest::Compile(std::string_view source) {
    return Machine().Compile(source, "test");
}

void ScriptTest::Abandon(std::string_view source) {
    throw std::runtime_error("this Lua failed, as the log says: " + std::string(source));
}

}  // namespace orvane::test
