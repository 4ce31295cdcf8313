#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/frame/Input.h"
#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// A developer panel that steps through a list of effects, each with an animation of its own object, by buttons or
/// keys. It can also turn the camera. It gives its object an animator when that has none.
class EffectSetting final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("CamRotSpeed", &EffectSetting::CamRotSpeed);
        field("cameraTrs", &EffectSetting::cameraTrs);
        field("anims", &EffectSetting::anims);
        field("effectObj", &EffectSetting::effectObj);
        field("rightKey", &EffectSetting::rightKey);
        field("leftKey", &EffectSetting::leftKey);
    }

    /// In degrees a second.
    float CamRotSpeed = 20;
    /// What is turned. When there is none, the main camera is taken, or else the one that draws last.
    engine::Ref<engine::SceneObject> cameraTrs;
    /// The animator's state for each effect; the list may be shorter than theirs.
    std::vector<std::string> anims;
    /// The effects' templates. While there is none, nothing is shown.
    std::vector<engine::Ref<engine::SceneObject>> effectObj;
    engine::Key rightKey = engine::Key::Right;
    engine::Key leftKey = engine::Key::Left;

private:
    void OnFrame() override;
    void OnGui() override;
    /// Shows the entry that lies `step` further on, around either end.
    void Show(int step);
    /// Empty where the current entry has none.
    engine::Ref<engine::SceneObject> CurrentEffect() const;
    std::string CurrentAnimation() const;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SceneObject> nowEffectObj_;
    std::size_t arrayNo_ = 0;
    bool cameraTurns_ = false;
    bool rightArmed_ = true;
    bool leftArmed_ = true;
};

}  // namespace orvane
