#pragma once

#include <optional>
#include <string_view>

#include "engine/core/objects/SceneObject.h"

namespace engine {

/// Moves, turns, scales and tints a piece of an effect evenly over game time, from its first frame on. It works from
/// what it finds in that frame, and leaves alone whatever its fields do not ask it to change.
class EffectAnimation final : public Component {
public:
    /// What `endListener` is told, through `Component::Receive`.
    static constexpr std::string_view kEndMessage = "OnEndAnimation";

    template <class Field>
    static void ListFields(Field& field) {
        field("delay", &EffectAnimation::delay);
        field("duration", &EffectAnimation::duration);
        field("loop", &EffectAnimation::loop);
        field("move", &EffectAnimation::move);
        field("turn", &EffectAnimation::turn);
        field("startScale", &EffectAnimation::startScale);
        field("endScale", &EffectAnimation::endScale);
        field("startTint", &EffectAnimation::startTint);
        field("endTint", &EffectAnimation::endTint);
        field("endListener", &EffectAnimation::endListener);
    }

    /// Goes back to the start at once, and runs again.
    void Replay();
    /// True from the start, the delay included, until the end.
    bool IsAnimating() const { return animating_; }

    // In seconds. One without a positive duration ends as soon as its delay is over, even if it is to loop.
    float delay = 0;
    float duration = 1;
    bool loop = false;

    /// How far it has gone at the end, in its parent's space.
    Vector3 move;
    /// By how many degrees it has turned about its own axes at the end.
    Vector3 turn;
    // Factors of the object's scale.
    Vector3 startScale{1};
    Vector3 endScale{1};
    // Factors of the main colour in the own material of the object's renderer.
    Color startTint = kWhite;
    Color endTint = kWhite;

    Ref<SceneObject> endListener;

private:
    /// The object as it was found.
    struct Rest {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Color color;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void Show(float progress);

    std::optional<Rest> rest_;
    double elapsed_ = 0;
    bool animating_ = true;
};

}  // namespace engine
