#include "engine/core/frame/Scheduler.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/frame/Clock.h"

namespace engine {
namespace {

constexpr unsigned Bit(int step) {
    return 1U << step;
}

bool IsDue(const Wait& wait, bool endOfFrame) {
    constexpr double kRounding = 1e-6;  // thirty frames of 1/30 s are a second, though their floats fall short of it
    if (endOfFrame != (wait.what == Wait::For::EndOfFrame)) return false;
    if (endOfFrame) return true;
    if (Clock::Frame() <= wait.frame) return false;
    return (wait.what == Wait::For::RealTime ? Clock::RealTime() : Clock::Time()) + kRounding >= wait.until;
}

}  // namespace

void Task::Stop() {
    stopped = true;
    if (executing) return;
    executing = true;  // what they hold may stop this task again as it goes
    routine.reset();
    call = nullptr;
}

Scheduler& Scheduler::Instance() {
    static Scheduler& scheduler = *new Scheduler;  // lives as long as the world does
    return scheduler;
}

void Scheduler::Enlist(Component& component) {
    const unsigned missing = component.wantedSteps_ & ~component.listedSteps_;
    for (int step = 0; step < Component::kStepCount; ++step) {
        if (missing & Bit(step)) lists_[step].newcomers.push_back(&component);
    }
    component.listedSteps_ |= missing;
}

void Scheduler::DropLeavers() {
    if (!std::exchange(hasLeavers_, false)) return;
    for (int step = 0; step < Component::kStepCount; ++step) {
        const auto leaves = [step](Component* component) {
            if (component->running_ && (component->wantedSteps_ & Bit(step))) return false;
            component->listedSteps_ &= ~Bit(step);
            return true;
        };
        std::erase_if(lists_[step].members, leaves);
        std::erase_if(lists_[step].newcomers, leaves);
    }
}

const std::vector<Component*>& Scheduler::Members(Component::Step step) {
    auto& [members, newcomers] = lists_[step];
    if (newcomers.empty()) return members;
    std::ranges::sort(newcomers, {}, &Component::Serial);
    const auto firstNew = members.insert(members.end(), newcomers.begin(), newcomers.end());
    std::ranges::inplace_merge(members, firstNew, {}, &Component::Serial);
    newcomers.clear();
    return members;
}

template <void (Component::*Callback)()>
void Scheduler::RunStep(Component::Step step) {
    // A component is due once it has left the first-frame step, and for as long as it has not left this one.
    const unsigned tested = Bit(step) | Bit(Component::kFirstFrame);
    for (Component* component : Members(step)) {
        if (!component->running_ || (component->wantedSteps_ & tested) != Bit(step)) continue;
        if (step == Component::kFirstFrame) component->Leave(step);
        Guard([component] { (component->*Callback)(); });
    }
}

void Scheduler::RunFirstFrames() {
    RunStep<&Component::OnFirstFrame>(Component::kFirstFrame);
}

void Scheduler::RunFixedStep() {
    RunStep<&Component::OnFixedStep>(Component::kFixedStep);
}

void Scheduler::RunFrame() {
    RunStep<&Component::OnFrame>(Component::kFrame);
}

void Scheduler::RunLateFrame() {
    RunStep<&Component::OnLateFrame>(Component::kLateFrame);
}

void Scheduler::RunGui() {
    RunStep<&Component::OnGui>(Component::kGui);
}

void Scheduler::Add(const std::shared_ptr<Task>& task) {
    if (task->routine) Execute(*task);
    if (!task->stopped) tasks_.push_back(task);
}

void Scheduler::RunDueTasks(bool endOfFrame) {
    // Tasks are only appended during the walk, and those wait for the next one.
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
        Task& task = *tasks_[index];
        if (!task.stopped && IsDue(task.wait, endOfFrame)) Execute(task);
    }
    std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

void Scheduler::Execute(Task& task) {
    std::optional<Wait> next;
    task.executing = true;
    if (task.routine) {
        if (const Wait* wait = task.routine->Resume(task.stopped)) next = *wait;
        Guard([&] { task.routine->RethrowError(); });
    } else {
        task.stopped = !task.period;
        Guard(task.call);
        // Counted from when the call was due, so that it does not drift; calls that a long frame missed are dropped.
        if (task.period)
            next = {task.wait.what, std::max(task.wait.until + *task.period, Clock::Time()), Clock::Frame()};
    }
    task.executing = false;

    if (next && !task.stopped) {
        task.wait = *next;
    } else {
        task.Stop();
    }
}

}  // namespace engine
