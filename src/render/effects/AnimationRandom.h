#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace orvane {

/// Holds the first clip player and the first animator of its hierarchy for a random time after its first frame, so that
/// a row of like props does not move in step.
class AnimationRandom final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("RandomMin", &AnimationRandom::RandomMin);
        field("RandomMax", &AnimationRandom::RandomMax);
    }

    // In seconds.
    float RandomMin = 0.1F;
    float RandomMax = 0.8F;

private:
    void OnFirstFrame() override;
    void startPlay();

    engine::Ref<engine::ClipPlayer> animation_;
    engine::Ref<engine::Animator> animator_;
    float lastSpeed_ = 0;
};

}  // namespace orvane
