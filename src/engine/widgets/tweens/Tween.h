#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/tweens/Ease.h"

namespace engine {

/// What a tween does in each further loop.
enum class LoopKind {
    Restart,      ///< jumps back to the start
    Yoyo,         ///< turns round
    Incremental,  ///< goes on by the same amount again
};

constexpr auto Members(LoopKind /*kind*/) {
    return std::to_array<EnumMember<LoopKind>>(
        {{"Restart", LoopKind::Restart}, {"Yoyo", LoopKind::Yoyo}, {"Incremental", LoopKind::Incremental}});
}

/// Changes a value over game time, in `Stage::Animation`, whether or not anybody keeps it and its object is active. It
/// starts from the value found at its first step, and ends without a word when its object is destroyed. Main thread
/// only.
class Tween {
public:
    /// Takes the progress: 0 at the start and 1 at the end, and more in incremental loops.
    using Apply = std::function<void(float progress)>;

    /// One without a positive duration completes in its first step.
    static std::shared_ptr<Tween> Begin(SceneObject& object, float seconds, Apply apply);

    /// Takes what `get` answers to `end`, through `set`. Neither is called once the object is gone.
    template <class Value, class Get, class Set>
    static std::shared_ptr<Tween> To(SceneObject& object, Get get, Set set, Value end, float seconds) {
        return Begin(object, seconds, [=, start = std::optional<Value>()](float progress) mutable {
            if (!start) start = get();
            set(Mixed(*start, end, progress));
        });
    }

    /// Kills the tweens of an object, and answers how many there were.
    static int KillAll(const SceneObject& object, bool complete);

    /// Ends it now. With `complete` it first jumps to its end and calls `onComplete`, unless it loops for ever.
    void Kill(bool complete);
    bool IsPlaying() const { return playing_ && object_; }

    /// How often it runs in all; a negative count is for ever.
    void SetLoops(int count, LoopKind kind);

    Ease ease = Ease::Out;
    /// Called after the last loop.
    std::function<void()> onComplete;

    Tween(SceneObject& object, float seconds, Apply apply);

private:
    static void StepAll();

    void Step(float seconds);
    void Show(double loop, float time);

    Ref<SceneObject> object_;
    Apply apply_;
    float duration_;
    double elapsed_ = 0;
    int loops_ = 1;
    LoopKind loopKind_ = LoopKind::Restart;
    bool playing_ = true;
};

}  // namespace engine
