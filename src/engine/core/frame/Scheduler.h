#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/objects/Component.h"

namespace engine {

/// A routine or a delayed call.
struct Task {
    std::optional<Routine> routine;
    std::function<void()> call;
    std::optional<float> period;  ///< of a call that repeats
    Wait wait;
    bool stopped = false;
    bool executing = false;

    /// Lets go of the routine or call: at once, or when it has returned.
    void Stop();
};

/// Knows which components and tasks are due in each step of a frame, so that a frame costs only what has work to do.
/// Private to the core. Main thread only.
class Scheduler {
public:
    static Scheduler& Instance();

    /// Lists a component that has begun to run.
    void Enlist(Component& component);
    /// Notes that a listed component has stopped running, or left a step.
    void NoteLeaver() { hasLeavers_ = true; }
    /// Drops the leavers from the lists. It must come before their memory is freed, and outside every step.
    void DropLeavers();

    void RunFirstFrames();
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    void RunGui();

    /// Takes a task; a routine runs up to its first wait.
    void Add(const std::shared_ptr<Task>& task);
    void RunTasks() { RunDueTasks(false); }
    void RunEndOfFrameTasks() { RunDueTasks(true); }

private:
    /// The components of one step in the order made. Newcomers wait apart, so a walk never sees the list change.
    struct StepList {
        std::vector<Component*> members;
        std::vector<Component*> newcomers;
    };

    const std::vector<Component*>& Members(Component::Step step);
    template <void (Component::*Callback)()>
    void RunStep(Component::Step step);
    void RunDueTasks(bool endOfFrame);
    static void Execute(Task& task);

    std::array<StepList, Component::kStepCount> lists_;
    std::vector<std::shared_ptr<Task>> tasks_;
    bool hasLeavers_ = false;
};

}  // namespace engine
