/*
 * Keeps the running tweens in one list and steps them in the animation stage. Step() turns the
 * elapsed time into a loop number and a share of that loop, and Show() turns these into the
 * progress for the tween's function. Kill() only marks a tween as ended; StepAll() takes it off
 * the list after its walk.
 */
#include "engine/widgets/tweens/Tween.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"

namespace engine {

namespace {

/// Callbacks begin and kill tweens, so whoever calls them walks a copy.
std::vector<std::shared_ptr<Tween>>& Playing() {
    static std::vector<std::shared_ptr<Tween>> playing;
    return playing;
}

}  // namespace

Tween::Tween(SceneObject& object, float seconds, Apply apply)
    : object_(object), apply_(std::move(apply)), duration_(seconds) {}

std::shared_ptr<Tween> Tween::Begin(SceneObject& object, float seconds, Apply apply) {
    // Being static, this connects StepAll() once, when the first tween begins.
    static const Connection stepping = FrameLoop::At(Stage::Animation, &StepAll);
    return Playing().emplace_back(std::make_shared<Tween>(object, seconds, std::move(apply)));
}

int Tween::KillAll(const SceneObject& object, bool complete) {
    int count = 0;
    for (const auto tweens = Playing(); const auto& tween : tweens) {
        // Tweens already killed stay listed until the next StepAll() and must not be counted.
        if (!tween->playing_ || tween->object_.Get() != &object) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

void Tween::Kill(bool complete) {
    // Worked out before `playing_` is cleared, because IsPlaying() reads it. A second Kill(), even
    // from the callback, therefore completes nothing.
    const bool completes = complete && IsPlaying() && loops_ > 0;
    playing_ = false;
    // A script's callback often holds its own tween, which would then never be freed.
    const std::function<void()> completed = std::exchange(onComplete, nullptr);
    if (!completes) return;
    // With two loops of Yoyo this is loop 1, which runs backwards, so the value ends at its start.
    Show(loops_ - 1, 1);
    if (completed) Guard(completed);
}

void Tween::SetLoops(int count, LoopKind kind) {
    loops_ = count == 0 ? 1 : count;
    loopKind_ = kind;
}

void Tween::StepAll() {
    for (const auto tweens = Playing(); const auto& tween : tweens) {
        if (!tween->IsPlaying() || !Guard([&] { tween->Step(Clock::Delta()); })) tween->Kill(false);
    }
    std::erase_if(Playing(), [](const auto& tween) { return !tween->playing_; });
}

void Tween::Step(float seconds) {
    if (!(duration_ > 0)) {
        // An endless tween would otherwise be killed without ever showing its end.
        loops_ = std::max(loops_, 1);
        return Kill(true);
    }
    elapsed_ += seconds;
    const double position = elapsed_ / duration_;
    if (loops_ > 0 && position >= loops_) return Kill(true);
    // After 2.5 seconds of a one-second tween, this is loop 2 at time 0.5.
    const double loop = std::floor(position);
    Show(loop, static_cast<float>(position - loop));
}

void Tween::Show(double loop, float time) {
    if (loopKind_ == LoopKind::Yoyo && std::fmod(loop, 2) == 1) time = 1 - time;
    apply_(Eased(ease, time) + (loopKind_ == LoopKind::Incremental ? static_cast<float>(loop) : 0));
}

}  // namespace engine
