#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame/Routine.h"
#include "engine/core/objects/Object.h"
#include "engine/core/objects/Ref.h"

namespace engine {

class ComponentType;
class SceneObject;
struct Task;

/// Names a running routine or a delayed call, so that it can be stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// Does nothing to a task that has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Task> task_;
};

/// Behaviour or data attached to a scene object, made by `SceneObject::Add`. Main thread only.
///
/// A component *runs* while it is enabled and its object is active in the scene. A callback may add, disable or
/// destroy anything, itself included; what it throws is logged and the frame goes on. The constructor only sets
/// defaults: the object and the editor-set fields are there from `OnCreate` on.
class Component : public Object {
public:
    /// Lists the editor-set fields, once, for loading, cloning and the scripts. A class that has some hides this with
    /// its own, and calls its base's first:
    ///
    ///     template <class Field>
    ///     static void ListFields(Field& field) {
    ///         Widget::ListFields(field);
    ///         field("fontSize", &Label::fontSize);
    ///         field("text", &Label::Text, &Label::SetText);
    ///     }
    ///
    /// A setter listed here may be called before `OnCreate`. `Data.h` tells which types a field may have.
    template <class Field>
    static void ListFields(Field& /*field*/) {}

    SceneObject& Owner() const { return *owner_; }
    const ComponentType& Type() const { return *type_; }
    /// The name of the owner.
    const std::string& Name() const override;
    std::shared_ptr<Asset> Keeper() const override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return running_; }
    /// Whether `OnCreate` has been called.
    bool IsCreated() const { return created_; }
    /// Grows with each component made; callbacks run in this order.
    std::uint64_t Serial() const { return serial_; }

    /// Destroys the component at the end of this frame, or of the first frame that is `seconds` of game time later.
    void Destroy(float seconds = 0);
    /// Destroys it inside this call.
    void DestroyNow();

    /// Runs a routine up to its first wait, and on from there in later frames, also while the component is disabled.
    /// It ends with the component, and when the object turns inactive; starting it on an inactive one logs an error.
    TaskHandle Start(Routine routine);
    /// Calls on a later frame, once `seconds` of game time have passed, even if the object is inactive.
    TaskHandle CallAfter(float seconds, std::function<void()> call);
    /// Like `CallAfter`, and then again every `period` seconds, at most once a frame.
    TaskHandle CallRepeatedly(float seconds, float period, std::function<void()> call);
    void StopRoutines();
    void StopCalls();

    /// Takes a message sent by name: by the device, an animation event or `SceneObject::Deliver`. Answers whether the
    /// component has such a method.
    virtual bool Receive(std::string_view /*method*/, const std::string& /*argument*/) { return false; }

protected:
    Component() = default;

    /// Once, as soon as the object is active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles to the component and its object still work.
    virtual void OnDestroy() {}
    /// Once, before the first per-frame callback.
    virtual void OnFirstFrame() {}

    // These reach every component of an active object, enabled or not.
    virtual void OnLevelLoaded(int /*buildIndex*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    enum Step : std::uint8_t { kFirstFrame, kFixedStep, kFrame, kLateFrame, kGui, kStepCount };

    // The per-frame callbacks. Each default takes the component off that step's list, so only those that override a
    // callback go on being visited; that is why an override cannot call the default.
    virtual void OnFixedStep() { Leave(kFixedStep); }
    virtual void OnFrame() { Leave(kFrame); }
    virtual void OnLateFrame() { Leave(kLateFrame); }
    virtual void OnGui() { Leave(kGui); }

    void Leave(Step step);
    /// Brings the component in line with its own and its object's switches, calling back as needed.
    void Refresh();
    void StopRunning();
    /// The two halves of destruction: the last callbacks, and the hand-over to the world.
    void Finish();
    void Release();
    TaskHandle AddTask(Task&& task);

    SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::uint8_t wantedSteps_ = (1U << kStepCount) - 1;  ///< one bit for each `Step`
    std::uint8_t listedSteps_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool destroying_ = false;
};

}  // namespace engine
