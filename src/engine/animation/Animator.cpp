/*
 * Advances each layer of a controller through its states and shows the resulting playbacks. Step
 * first moves every layer on, then restores the rest pose if a clip changed or a transition ran,
 * and only then shows the clips, the incoming one weighted by its fade. layers_ must match the
 * controller's layers in number, which Rewind sees to.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

using Layer = AnimatorController::Layer;
using State = AnimatorController::State;

void Animator::SetController(Ref<AnimatorController> controller) {
    // Comparing addresses asks whether both share one list of layers, as an OverrideController
    // does with its base. Swapping between those keeps the current states and progress.
    const bool sameStates = controller && controller_ && &controller->Layers() == &controller_->Layers();
    controller_ = std::move(controller);
    if (!sameStates) Rewind();
}

void Animator::SetSpeed(float speed) {
    speed_ = std::isfinite(speed) ? speed : 0;
}

bool Animator::Play(std::string_view state, std::optional<int> layer, float progress) {
    for (int i = 0; i < LayerCount(); ++i) {
        const Layer& states = controller_->Layers()[i];
        const auto found = std::ranges::find(states, state, &State::name);
        // Without a layer, value_or(i) equals i, so each layer is tried in turn; with one, the
        // others are skipped.
        if (layer.value_or(i) != i || found == states.end()) continue;
        // Resetting the layer also drops a transition that was running.
        layers_[i] = {};
        layers_[i].current.state = found - states.begin();
        layers_[i].current.playback.progress = std::isfinite(progress) ? progress : 0;
        return true;
    }
    return false;
}

std::optional<Animator::StateInfo> Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return std::nullopt;
    return Describe(layer, layers_[layer].current, 1 - layers_[layer].fade);
}

std::optional<Animator::StateInfo> Animator::NextState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return std::nullopt;
    const LayerRun& run = layers_[layer];
    return run.next ? std::optional(Describe(layer, *run.next, run.fade)) : std::nullopt;
}

void Animator::OnDisable() {
    ClipDriver::OnDisable();
    Rewind();
}

void Animator::Step(double seconds) {
    if (!controller_) return;
    for (int i = 0; i < LayerCount(); ++i) StepLayer(layers_[i], controller_->Layers()[i], seconds * speed_);
    // This must come before the first Show, or it would undo the pose just shown.
    if (std::exchange(clipsChanged_, false)) RestoreRestPose();
    for (LayerRun& run : layers_) {
        Show(run.current.playback);
        if (run.next) Show(run.next->playback, run.fade);
    }
}

void Animator::Rewind() {
    layers_.assign(controller_ ? controller_->Layers().size() : 0, {});
}

void Animator::StepLayer(LayerRun& run, const Layer& states, double seconds) {
    StepState(run.current, states, seconds);
    const auto& transition = states[run.current.state].transition;
    if (!transition) return;
    if (!run.next) {
        // A transition does not start while time stands still or runs backwards. An exitTime of 1
        // means one full length of the clip.
        if (seconds <= 0 || run.current.playback.progress < transition->exitTime) return;
        run.next = Run{.state = transition->to};
        // The incoming state starts at its beginning, so the step that starts the transition gives
        // it no time.
        seconds = 0;
    }
    StepState(*run.next, states, seconds);
    // A step of 0.125 s in a transition of 0.5 s adds 0.25, so the fourth such step completes it.
    // A duration of 0 completes at once and avoids the division.
    const double fade = transition->duration > 0 ? run.fade + seconds / transition->duration : 1;
    run.fade = static_cast<float>(std::clamp(fade, 0.0, 1.0));
    clipsChanged_ = true;
    // The incoming state becomes the current one with its progress kept, while next and fade
    // return to their defaults.
    if (run.fade == 1) run = {.current = *std::move(run.next)};
}

void Animator::StepState(Run& run, const Layer& states, double seconds) {
    const State& state = states[run.state];
    const Ref<AnimationClip> clip = controller_->ClipOf(state);
    // The clip is asked for at every step, so an override set in mid-play takes effect without
    // losing the progress.
    if (std::exchange(run.playback.clip, clip) != clip) clipsChanged_ = true;
    Advance(run.playback, seconds * state.speed);
}

Animator::StateInfo Animator::Describe(int layer, const Run& run, float weight) const {
    const State& state = controller_->Layers()[layer][run.state];
    // The clip comes from the controller because the run's own playback has none until its first
    // step. A clip of 2 s at speed 0.5 is described as 4 s long.
    const Playback playback{.clip = controller_->ClipOf(state)};
    return {.name = state.name,
            .clip = playback.clip,
            .length = playback.Length() / state.speed,
            .loops = playback.Loops(),
            .progress = static_cast<float>(run.playback.progress),
            .weight = weight};
}

}  // namespace engine
