/*
 * Starts the scripts when the component is created and ends them in `TearDown`. Creation first
 * removes the previous host, then builds the machine, sets `instance_` and runs the start files
 * and `Main`. Since script code can destroy the host during these calls, `luaState_` doubles as
 * the sign that it is still up.
 */
#include "app/scripting/LuaClientOVN.h"

#include <utility>

#include "app/config/GameConfig.h"
#include "app/scripting/LuaLoadFileOVN.h"
#include "engine/content/Levels.h"
#include "engine/core/Log.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/script/Looper.h"

namespace orvane {

using engine::Log;
using engine::ScriptFunction;

LuaClientOVN::~LuaClientOVN() {
    // A host that was refused or replaced must not clear the pointer to another.
    if (instance_ == this) instance_ = nullptr;
}

void LuaClientOVN::OnCreate() {
    if (instance_ && instance_->tearingDown_) {
        Log::Error("The scripts cannot be started while they are being torn down");
        return DestroyNow();
    }
    if (instance_) instance_->DestroyNow();
    // The old host's closing scripts may have destroyed this component as well.
    if (!IsAlive()) return;

    luaState_ = std::make_unique<engine::ScriptMachine>(LuaLoadFileOVN::Instance());
    instance_ = this;
    OpenLibs();
    luaState_->Bind();
    loop_ = Owner().Add<engine::Looper>();
    loop_->Drive(*luaState_);
    StartMain();
}

void LuaClientOVN::OpenLibs() {
    luaState_->OpenStandardModules();
    luaState_->OpenJson();
}

// Any script may tear the host down, so each step looks whether the machine is still there.
void LuaClientOVN::StartMain() {
    luaState_->RunFile("Common/Global.lua");
    if (luaState_) luaState_->RunFile("Main.lua");
    if (!luaState_) return;

    const ScriptFunction levelLoaded = luaState_->Find("OnLevelWasLoaded");
    if (luaState_) CallMain();
    if (!luaState_) return;
    levelLoaded_ = engine::Levels::OnLoaded([levelLoaded](int buildIndex) { levelLoaded.Call(buildIndex); });
}

void LuaClientOVN::CallMain() {
    const ScriptFunction main = luaState_->Find("Main");
    if (!main) return Log::Error("The scripts define no function Main");
    main.Call(GameConfig::instance() && GameConfig::instance()->debugFlg);
}

void LuaClientOVN::TearDown() {
    // The scripts called below may destroy the host again; the exchange makes that second entry
    // return at once.
    if (!luaState_ || std::exchange(tearingDown_, true)) return;
    CallLuaFunction("DisposeGame");
    if (loop_) loop_->DestroyNow();
    levelLoaded_.Disconnect();
    luaState_->Find("OnApplicationQuit").Call();
    // Cleared before the machine goes, so that `CallLuaFunction` finds no host instead of a null
    // machine.
    instance_ = nullptr;
    luaState_ = nullptr;
}

}  // namespace orvane
