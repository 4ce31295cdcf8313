#include "app/Engine.h"

#include <algorithm>
#include <utility>

#include "app/config/GameConfig.h"
#include "app/logging/LogPanel.h"
#include "app/scripting/LuaClientOVN.h"
#include "app/ticks/TickManager.h"
#include "assets/Resourcer.h"
#include "engine/core/Platform.h"
#include "engine/core/Preferences.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/Input.h"
#include "engine/core/frame/Screen.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/device/DeviceBridge.h"
#include "engine/graphics/cameras/Lighting.h"
#include "engine/script/ScriptLog.h"
#include "engine/widgets/input/InputCamera.h"
#include "net/tcp/TcpGameClientForLua.h"
#include "platform/sdk/SDKHelper.h"
#include "scene/Scene.h"
#include "ui/UIUtil.h"

namespace orvane {
namespace {

using engine::Log;
using engine::Routine;
using engine::ScriptLog;

constexpr std::string_view kTraceKey = "NeedDebugGameFlow";

engine::Ref<Engine> theInstance;
bool quitting = false;
bool needDebugGameFlow = false;

Routine AfterFrames(int frames, std::function<void()> action) {
    for (; frames > 0; --frames) co_await engine::NextFrame();
    action();
}

Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_await engine::Seconds(seconds);
    action();
}

/// Takes a copy, since a callback may replace itself.
template <class... Arguments>
void CallIfSet(std::function<void(Arguments...)> callback, Arguments... arguments) {
    if (callback) engine::Guard([&] { callback(arguments...); });
}

}  // namespace

engine::Ref<Engine> Engine::instance() {
    return theInstance;
}

bool Engine::isQuitting() {
    return quitting;
}

LogCallBackEvent& Engine::logCallBack() {
    static LogCallBackEvent event;
    return event;
}

void Engine::StartUp() {
    errors_.Start();
    engine::Application::SetTargetFrameRate(GameConfig::instance()->frameRate);
    engine::Atmosphere::fogMode = engine::FogMode::Linear;
    engine::Input::SetMultiTouch(true);
    InitGame();
}

void Engine::InitGame() {
    DebugGameFlow("Engine.InitGame()");
    Owner().Add<LuaClientOVN>();
    SetEnabled(true);
    flg_ = RestartStep::Tick;
}

void Engine::ClearGame(RestartStep next) {
    DestroyLua();
    engine::InputCamera::ClearGlobalCallbacks();
    flg_ = next;
}

void Engine::DestroyLua() {
    if (LuaClientOVN* host = LuaClientOVN::Instance()) host->DestroyNow();
}

void Engine::ShowLogPanel() {
    if (logPanel) return;
    const Scene* scene = Scene::instance();
    const auto panel = Resourcer::Get("MAIN", "UI_LogPanel", scene ? scene->uiLayer2D() : nullptr);
    if (!panel) return;
    logPanel = panel->Get<LogPanel>();
    UIUtil::SaveRecordResource();
}

void Engine::DoAfter(int frames, std::function<void()> action) {
    if (action) Start(AfterFrames(frames, std::move(action)));
}

void Engine::DoAfter(float seconds, std::function<void()> action) {
    if (action) Start(AfterSeconds(seconds, std::move(action)));
}

void Engine::AddPauseDelegate(OnActionDelegate callback) {
    if (callback) pauseDelegate_.Connect(std::move(callback)).Detach();
}

void Engine::AddResumeDelegate(OnActionDelegate callback) {
    if (callback) resumeDelegate_.Connect(std::move(callback)).Detach();
}

void Engine::AddTickObject(ITickObject* object) {
    if (!object) {
        ScriptLog::Warning("Warning: Don't add the null object to tick object list");
    } else if (std::ranges::find(tickObjects_, object) != tickObjects_.end()) {
        ScriptLog::Warning("Warning: Don't add the same tick object twice.");
    } else {
        tickObjects_.push_back(object);
    }
}

void Engine::RemoveTickObject(ITickObject* object) {
    if (!object) {
        ScriptLog::Warning("Warning: Can not remove the null object from the tick object list");
    } else if (std::erase(tickObjects_, object) == 0) {
        ScriptLog::Warning("Warning: Remove tick object error. May be the tick object is not in list.");
    }
}

float Engine::mTimeScale() const {
    return engine::Clock::TimeScale();
}

void Engine::SetTimeScale(float scale) {
    engine::Clock::SetTimeScale(scale);
}

bool Engine::NeedDebugGameFlow() {
    return needDebugGameFlow;
}

void Engine::SetNeedDebugGameFlow(bool need) {
    needDebugGameFlow = need;
    engine::Preferences::SetInt(kTraceKey, need ? 1 : 0);
}

void Engine::OnCreate() {
    if (theInstance) {
        DestroyNow();
        return;
    }
    theInstance = this;
    Owner().KeepAcrossLevels();
    SetEnabled(false);
    Owner().Add<SDKHelper>();
    engine::Application::SetBackgroundLoadingPriority(engine::LoadingPriority::Low);
}

void Engine::OnFirstFrame() {
    if (engine::Platform::IsMobile()) engine::Screen::SetMaySleep(false);
    const int stored = engine::Preferences::GetInt(kTraceKey);
    needDebugGameFlow = stored == 1;
    Log::Plain("Engine.m_NeedDebugGameFlow={0}", needDebugGameFlow);
    if (!needDebugGameFlow) Log::Plain("inside Engine.m_NeedDebugGameFlow={0}", stored);
}

void Engine::OnFrame() {
    if (!isSdkInit_) InitSdk();
    switch (flg_) {
        case RestartStep::Tick: TickManager::ins().Update(engine::Clock::Delta()); break;
        case RestartStep::TearDown: ClearGame(RestartStep::Rebuild); break;
        case RestartStep::Rebuild: InitGame(); break;
    }
}

void Engine::InitSdk() {
    const engine::DeviceHandle activity = engine::DeviceBridge::CurrentActivity();
    if (!activity) {
        Log::Error("Engine: the device has no activity yet, so InitSdk must wait");
        return;
    }
    isSdkInit_ = true;
    activity->Call("InitSdk");
}

void Engine::OnLevelLoaded(int /*buildIndex*/) {
    SetTimeScale(1);
}

void Engine::OnPause(bool paused) {
    CallIfSet(appPauseCallback_, paused);
    (paused ? pauseDelegate_ : resumeDelegate_).Emit();
}

void Engine::OnFocus(bool focused) {
    CallIfSet(appFocusCallback_, focused);
}

void Engine::OnQuit() {
    TcpGameClientForLua::Close();
    errors_.Stop();
    quitting = true;
    CallIfSet(appQuitCallback_);
}

void Engine::OnDestroy() {
    if (theInstance.Get() != this) return;
    TcpGameClientForLua::Clear();
    errors_.Stop();
    errors_.ForgetLatest();
}

}  // namespace orvane
