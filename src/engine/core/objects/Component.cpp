/*
 * Moves a component through its life and keeps the tasks it has started. Switching goes through
 * `Refresh`, which creates, enables or disables as the current state demands; destruction runs
 * `Finish`, then `Release`. Since a callback may switch or destroy anything, each flag is set
 * before the callback it guards, and state is read again afterwards.
 */
#include "engine/core/objects/Component.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/frame/Scheduler.h"
#include "engine/core/objects/World.h"

namespace engine {

bool TaskHandle::IsRunning() const {
    const std::shared_ptr<Task> task = task_.lock();
    return task && !task->stopped;
}

void TaskHandle::Stop() const {
    if (const std::shared_ptr<Task> task = task_.lock()) task->Stop();
}

const std::string& Component::Name() const {
    return owner_->Name();
}

std::shared_ptr<Asset> Component::Keeper() const {
    return owner_ ? owner_->Keeper() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) Refresh();
}

void Component::Destroy(float seconds) {
    World::Instance().Doom(*this, seconds);
}

void Component::DestroyNow() {
    if (destroying_) return;
    Finish();
    if (!IsAlive()) return;  // a callback has destroyed the whole object
    std::erase(owner_->components_, this);
    Release();
}

TaskHandle Component::Start(Routine routine) {
    if (destroying_) return {};
    if (!owner_->IsActive()) {
        Log::Error("{0} cannot start a routine: its object '{1}' is inactive", type_->Name(), owner_->Path());
        return {};
    }
    return AddTask({.routine = std::move(routine)});
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return call ? AddTask({.call = std::move(call), .wait = Seconds(seconds)}) : TaskHandle();
}

TaskHandle Component::CallRepeatedly(float seconds, float period, std::function<void()> call) {
    if (!call) return {};
    // A period of zero or less becomes 0, which repeats the call once a frame.
    return AddTask({.call = std::move(call), .period = period > 0 ? period : 0, .wait = Seconds(seconds)});
}

TaskHandle Component::AddTask(Task&& task) {
    if (destroying_) return {};
    // Ended tasks are dropped when the list is about to grow, which keeps adding one cheap however many wait.
    if (tasks_.size() == tasks_.capacity()) std::erase_if(tasks_, [](const auto& other) { return other->stopped; });
    const auto added = std::make_shared<Task>(std::move(task));
    // Listed before it runs: `Add` executes a routine at once, and if that destroys the component,
    // `Finish` must find the task here to stop it.
    tasks_.push_back(added);
    Scheduler::Instance().Add(added);
    return TaskHandle(added);
}

void Component::StopRoutines() {
    // Walks a copy, because stopping a task frees what it holds, and that may change `tasks_`.
    for (const auto tasks = tasks_; const auto& task : tasks) {
        if (task->routine) task->Stop();
    }
}

void Component::StopCalls() {
    for (const auto tasks = tasks_; const auto& task : tasks) {
        if (task->call) task->Stop();
    }
}

void Component::Leave(Step step) {
    // The lists keep their entry until `DropLeavers`, so a step may call this during its walk. For
    // `kFrame`, which is 2, the bit is 4: a full set of 31 becomes 27.
    wantedSteps_ &= ~(1U << step);
    Scheduler::Instance().NoteLeaver();
}

void Component::Refresh() {
    if (destroying_) return;
    if (!owner_->IsActive()) {
        // Delayed calls are left to go on.
        StopRoutines();
    } else if (!std::exchange(created_, true)) {
        Guard([this] { OnCreate(); });
    }

    // Asked only now, because the calls above may have switched or destroyed anything.
    if (destroying_ || !enabled_ || !owner_->IsActive()) return StopRunning();
    if (std::exchange(running_, true)) return;
    Scheduler::Instance().Enlist(*this);
    Guard([this] { OnEnable(); });
}

void Component::StopRunning() {
    if (!std::exchange(running_, false)) return;
    Scheduler::Instance().NoteLeaver();
    Guard([this] { OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(destroying_, true)) return;
    StopRunning();
    // New tasks are refused by now, so none can slip in behind this walk.
    for (const auto& task : std::exchange(tasks_, {})) task->Stop();
    if (created_) Guard([this] { OnDestroy(); });
}

void Component::Release() {
    Retire();
    // The scheduler's lists may still point here, so the memory must outlast the next
    // `DropLeavers`.
    World::Instance().dead_.emplace_back(this);
}

}  // namespace engine
