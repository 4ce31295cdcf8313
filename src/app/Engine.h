#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/logging/ErrorCapture.h"
#include "app/logging/LogCallBackEvent.h"
#include "app/ticks/ITickObject.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"

namespace orvane {

class LogPanel;

/// The application's shell, which lives from the first level to the end. It starts and restarts the scripts, steps the
/// ticks, passes on pause, focus and quit, and captures errors. It does no work in a frame until `InitGame`. A second
/// one destroys itself. Main thread only.
class Engine : public engine::Component {
public:
    using OnActionDelegate = std::function<void()>;

    /// What the next frame does.
    enum class RestartStep { Tick, TearDown, Rebuild };

    static engine::Ref<Engine> instance();
    static bool isQuitting();

    /// Begins to capture errors, sets the engine up for play, and starts the scripts.
    void StartUp();
    /// Starts the scripts in a new Lua host, inside this call.
    void InitGame();
    /// Tears the scripts down in the next frame, and starts them in the one after. Neither steps the ticks.
    void ReStartGame() { flg_ = RestartStep::TearDown; }
    /// Tears the scripts down now, with the input callbacks that they set.
    void ClearGame(RestartStep next);
    /// Tears down the Lua host alone.
    void DestroyLua();

    /// Runs the action that many frames later; with 0 or less, inside this call.
    void DoAfter(int frames, std::function<void()> action);
    /// Runs it on a later frame, once that much game time has passed.
    void DoAfter(float seconds, std::function<void()> action);

    /// The latest captured errors.
    const std::string& GetLogError() const { return errors_.Latest(); }
    void ClearLogError() { errors_.ForgetLatest(); }
    /// Opens the developers' view of them, unless it is open.
    void ShowLogPanel();
    /// Hears each captured error. Any thread.
    static LogCallBackEvent& logCallBack();

    /// The scripts' one callback of each kind.
    void SetQuitCallback(std::function<void()> callback) { appQuitCallback_ = std::move(callback); }
    void SetPauseCallback(std::function<void(bool paused)> callback) { appPauseCallback_ = std::move(callback); }
    void SetFocusCallback(std::function<void(bool focused)> callback) { appFocusCallback_ = std::move(callback); }
    /// Called after the scripts' pause callback, for the rest of the run.
    void AddPauseDelegate(OnActionDelegate callback);
    void AddResumeDelegate(OnActionDelegate callback);

    /// A register only: the shell does not step these objects. None, a repeat and a stranger each give a warning.
    void AddTickObject(ITickObject* object);
    void RemoveTickObject(ITickObject* object);

    float mTimeScale() const;
    void SetTimeScale(float scale);

    /// The tester's switch for the start-up trace, kept among the preferences.
    static bool NeedDebugGameFlow();
    static void SetNeedDebugGameFlow(bool need);
    /// Writes a line of the start-up trace, whatever the switch and the log level. Any thread.
    template <class... Arguments>
    static void DebugGameFlow(engine::LogText text, const Arguments&... arguments) {
        engine::Log::Plain(text, arguments...);
    }

    void SetPlayerId(std::string id) { playerId = std::move(id); }
    /// Scripts call these two, and expect nothing of them.
    void SetQuality() {}
    void SetProgressPercent(int /*processed*/, int /*total*/) {}

    /// What the version file holds for the scripts.
    std::string luaStr;
    std::string playerId;
    /// The one that is open, if any.
    engine::Ref<LogPanel> logPanel;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLevelLoaded(int buildIndex) override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void InitSdk();

    RestartStep flg_ = RestartStep::Tick;
    bool isSdkInit_ = false;
    ErrorCapture errors_{logCallBack()};
    std::vector<const ITickObject*> tickObjects_;
    engine::Signal<> pauseDelegate_;
    engine::Signal<> resumeDelegate_;
    std::function<void()> appQuitCallback_;
    std::function<void(bool)> appPauseCallback_;
    std::function<void(bool)> appFocusCallback_;
};

}  // namespace orvane
