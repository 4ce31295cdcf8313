/*
 * Eases a panel's object towards a target, one step a frame, with the state in a component on that
 * same object. Begin sets the target and raises moving_, which Stop and arrival lower. OnFrame
 * does nothing while it is down or while no time passes.
 */
#include "engine/widgets/scrolling/PanelSpring.h"

#include <cmath>
#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/Panel.h"

namespace engine {

namespace {

/// Nearer than this, in UI units, counts as arrived.
constexpr float kArrivalDistance = 0.1F;

}  // namespace

PanelSpring& PanelSpring::Begin(Panel& panel, Vector3 target, float strength) {
    PanelSpring& spring = *panel.Owner().GetOrAdd<PanelSpring>();
    // A motion already under way keeps its target and its onFinished.
    if (!IsFinite(target)) return spring;
    spring.target_ = target;
    spring.strength_ = strength;
    spring.moving_ = true;
    spring.onFinished = nullptr;
    return spring;
}

void PanelSpring::Stop(Panel& panel) {
    if (auto* spring = panel.Owner().Get<PanelSpring>()) spring->moving_ = false;
}

bool PanelSpring::IsMoving(const Panel& panel) {
    const auto* spring = panel.Owner().Get<PanelSpring>();
    return spring && spring->moving_;
}

void PanelSpring::OnFrame() {
    const float seconds = Clock::UnscaledDelta();
    Panel* panel = moving_ && seconds > 0 ? Owner().Get<Panel>() : nullptr;
    if (!panel) return;

    const Vector3 position = Owner().LocalPosition();
    // The exponential keeps the pace independent of the frame rate: strength 8 over 1/60 s covers
    // about 12.5 of 100 units left.
    const Vector3 next = Lerp(position, target_, strength_ > 0 ? 1 - std::exp(-strength_ * seconds) : 1);
    // Far down a long list, a step can be too small for a float to take.
    moving_ = next != position && glm::distance(next, target_) > kArrivalDistance;
    panel->ScrollTo(moving_ ? next : target_);
    // Emptied before the call, so that the callback can begin another spring and set a new
    // onFinished.
    if (!moving_ && onFinished) std::exchange(onFinished, nullptr)();
}

}  // namespace engine
