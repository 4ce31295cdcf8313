#include "app/LuaClientOVN.h"

#include <utility>

#include "app/GameConfig.h"
#include "app/LuaLoadFileOVN.h"
#include "engine/content/Levels.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Looper.h"

namespace orvane {

using engine::ScriptFunction;

LuaClientOVN::~LuaClientOVN() {
    if (instance_ == this) instance_ = nullptr;
}

void LuaClientOVN::OnCreate() {
    while (instance_) {
        LuaClientOVN* old = instance_;
        old->DestroyNow();
        old->Release();  // its own teardown may be what has asked for a new host
    }
    if (!IsAlive()) return;

    luaState_ = std::make_unique<engine::ScriptMachine>(LuaLoadFileOVN::Instance());
    instance_ = this;
    luaState_->OpenStandardModules();
    luaState_->OpenJson();
    luaState_->Bind();
    loop_ = Owner().Add<engine::Looper>();
    loop_->Drive(*luaState_);
    StartMain();
}

// Any script may tear the host down, so each step looks whether the machine is still there.
void LuaClientOVN::StartMain() {
    luaState_->RunFile("Common/Global.lua");
    if (luaState_) luaState_->RunFile("Main.lua");
    if (!luaState_) return;

    const ScriptFunction levelLoaded = luaState_->Find("OnLevelWasLoaded");
    const ScriptFunction main = luaState_ ? luaState_->Find("Main") : nullptr;
    if (!main) return engine::Log::Error("The scripts define no function Main");
    main.Call(GameConfig::instance() && GameConfig::instance()->debugFlg);
    if (!luaState_) return;
    levelLoaded_ = engine::Levels::OnLoaded([levelLoaded](int buildIndex) { levelLoaded.Call(buildIndex); });
}

void LuaClientOVN::TearDown() {
    if (!luaState_ || std::exchange(tearingDown_, true)) return;
    CallLuaFunction("DisposeGame");
    if (loop_) loop_->DestroyNow();
    levelLoaded_.Disconnect();
    if (luaState_) luaState_->Find("OnApplicationQuit").Call();
    Release();
}

void LuaClientOVN::Release() {
    if (instance_ == this) instance_ = nullptr;
    luaState_ = nullptr;
}

}  // namespace orvane
