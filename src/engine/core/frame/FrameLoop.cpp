/*
 * Drives the application by running the clock, input, scheduler and stage listeners in a fixed
 * order for each frame. Systems join through `At`, which connects them to the signal of their
 * stage. `Run` paces the frames and repeats them until a quit or the limit, then calls `Shutdown`,
 * where the order of the steps matters as well.
 */
#include "engine/core/frame/FrameLoop.h"

#include <array>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/Input.h"
#include "engine/core/frame/Scheduler.h"
#include "engine/core/objects/Asset.h"
#include "engine/core/objects/World.h"

namespace engine {
namespace {

using std::chrono::steady_clock;

Signal<>& Joined(Stage stage) {
    // Sized by the last enumerator, so `Shutdown` must stay the last stage.
    static std::array<Signal<>, static_cast<std::size_t>(Stage::Shutdown) + 1> stages;
    return stages.at(static_cast<std::size_t>(stage));
}

steady_clock::duration FramePeriod() {
    constexpr int kDefaultRate = 60;
    const int rate = Application::TargetFrameRate();
    return steady_clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : kDefaultRate);
}

}  // namespace

Connection FrameLoop::At(Stage stage, std::function<void()> call) {
    return Joined(stage).Connect(std::move(call));
}

void FrameLoop::RunFrame() {
    Log::Deliver();
    // The clock does not advance and posted input stays queued, but the `Input` stage must run: it
    // is where word that the pause is over can come in.
    if (Application::IsPaused()) return Joined(Stage::Input).Emit();

    Scheduler& scheduler = Scheduler::Instance();
    // Comes before the first stage, so that its listeners already see this frame's number and
    // time.
    const int fixedSteps = Clock::Advance();
    Joined(Stage::Input).Emit();
    Input::BeginFrame();
    Joined(Stage::Events).Emit();
    for (int step = 0; step < fixedSteps; ++step) scheduler.RunFixedStep();
    scheduler.RunFirstFrames();
    scheduler.RunFrame();
    scheduler.RunTasks();
    Joined(Stage::Animation).Emit();
    scheduler.RunLateFrame();
    Joined(Stage::Layout).Emit();
    Joined(Stage::Cameras).Emit();
    Joined(Stage::BeforeGui).Emit();
    scheduler.RunGui();
    Joined(Stage::AfterGui).Emit();
    scheduler.RunEndOfFrameTasks();
    Joined(Stage::Present).Emit();
    World::EndFrame();
}

int FrameLoop::Run(std::optional<long> frameLimit) {
    steady_clock::time_point due = steady_clock::now();
    // An empty limit equals no number, so the loop goes on until a quit. A limit of 0 runs no
    // frame but still shuts down. Paused frames count too.
    for (long frame = 0; !Application::QuitStatus() && frame != frameLimit; ++frame) {
        if (!Clock::ForcedStep()) {
            // At 20 ms a frame, a start at 100 makes the next one due at 120. If the frame lasts
            // until 150, the next starts then, and the one after is due at 150 rather than 140.
            std::this_thread::sleep_until(due);
            // A late frame is not made up for by hurrying the next ones.
            due = std::max(due + FramePeriod(), steady_clock::now());
        }
        RunFrame();
    }
    Shutdown();
    return Application::QuitStatus().value_or(0);
}

void FrameLoop::Shutdown() {
    Log::Deliver();
    // Objects hear of the quit while they still exist. `EndFrame` then completes the deferred
    // destruction, so the `Shutdown` listeners run after it.
    World::AnnounceQuit();
    World::DestroyAll();
    Asset::UnloadAll();
    World::EndFrame();
    Joined(Stage::Shutdown).Emit();
    Joined(Stage::Shutdown).Clear();
    // Late enough to include preferences written by anything that ran above.
    Preferences::Save();
    Log::Deliver();
}

}  // namespace engine
