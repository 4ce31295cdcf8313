/*
 * A small on-screen browser for effects: buttons and two keys step through `effectObj`, and `Show`
 * replaces the displayed clone and plays the animation at the same index. Meanwhile `OnFrame` can
 * turn a camera round the scene and makes sure that there is an animator.
 */
#include "render/debug/EffectSetting.h"

#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/graphics/Gui.h"
#include "engine/graphics/cameras/Camera.h"

namespace orvane {
namespace {

using engine::Camera;
using engine::Gui;
using engine::Input;
using engine::Ref;
using engine::SceneObject;

SceneObject* CameraToTurn() {
    if (const Camera* main = Camera::Main()) return &main->Owner();
    const std::vector<Camera*> cameras = Camera::AllRunning();
    return cameras.empty() ? nullptr : &cameras.back()->Owner();
}

/// Whether the key has gone down, for the first time since it was last released.
bool Strikes(engine::Key key, bool& armed) {
    if (Input::WasReleased(key)) armed = true;
    // The press is tested first, so `armed` is used up only by a real press; further calls during
    // that press answer false.
    return Input::WasPressed(key) && std::exchange(armed, false);
}

}  // namespace

void EffectSetting::OnFrame() {
    if (!cameraTrs) cameraTrs = CameraToTurn();
    if (cameraTrs && cameraTurns_) cameraTrs->Rotate({0, engine::Clock::Delta() * CamRotSpeed, 0});
    if (!animator_) animator_ = Owner().GetOrAdd<engine::Animator>();
}

void EffectSetting::OnGui() {
    // Both keys are read before any button, since the `||` below would skip the call and leave its
    // armed flag out of date.
    const bool left = Strikes(leftKey, leftArmed_);
    const bool right = Strikes(rightKey, rightArmed_);
    if (Gui::Button({20, 0, 30, 30}, "←") || left) Show(-1);
    const Ref<SceneObject> effect = CurrentEffect();
    if (Gui::Button({50, 0, 200, 30}, "特效===>" + (effect ? effect->Name() : ""))) Show(0);
    if (Gui::Button({50, 32, 200, 30}, "动作===>" + CurrentAnimation())) Show(0);
    if (Gui::Button({250, 0, 30, 30}, "→") || right) Show(1);
    if (Gui::Button({300, 0, 200, 30}, cameraTurns_ ? "Camera stop" : "Camera move")) cameraTurns_ = !cameraTurns_;
}

void EffectSetting::Show(int step) {
    if (effectObj.empty()) return;
    const std::ptrdiff_t count = std::ssize(effectObj);
    // Adding the count keeps a step back from going negative: with 5 effects, index 0 and step -1
    // give 4. Step 0 shows the same effect afresh.
    arrayNo_ = (static_cast<std::ptrdiff_t>(arrayNo_) + step + count) % count;

    if (nowEffectObj_) nowEffectObj_->Destroy();
    const Ref<SceneObject> effect = CurrentEffect();
    nowEffectObj_ = effect ? effect->Clone() : nullptr;
    // The animations may be fewer than the effects; an index past their end leaves the animator as
    // it is.
    if (animator_ && arrayNo_ < anims.size()) animator_->Play(anims[arrayNo_]);
}

Ref<SceneObject> EffectSetting::CurrentEffect() const {
    return arrayNo_ < effectObj.size() ? effectObj[arrayNo_] : nullptr;
}

std::string EffectSetting::CurrentAnimation() const {
    return arrayNo_ < anims.size() ? anims[arrayNo_] : "";
}

}  // namespace orvane
