#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipDriver.h"

namespace engine {

/// Moves its object's hierarchy through the states of a controller. When it stops running, or is given a controller
/// with other states, each layer goes back to the start of its first state.
class Animator final : public ClipDriver {
public:
    /// A state as it is being played.
    struct StateInfo {
        std::string name;
        Ref<AnimationClip> clip;
        float length = 0;  ///< in seconds, at the state's own speed
        bool loops = false;
        float progress = 0;  ///< in lengths; it goes on rising past the end
        float weight = 1;    ///< its share of the pose, which is below 1 in a transition
    };

    template <class Field>
    static void ListFields(Field& field) {
        field("controller", &Animator::Controller, &Animator::SetController);
        field("speed", &Animator::Speed, &Animator::SetSpeed);
    }

    const Ref<AnimatorController>& Controller() const { return controller_; }
    void SetController(Ref<AnimatorController> controller);

    /// How fast its time runs; 0 holds the pose. What is not finite counts as 0.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);

    /// Jumps to a state, `progress` lengths into it; the pose follows at the next `Update`. Without a layer it is the
    /// first that has the state. Answers whether there is such a state.
    bool Play(std::string_view state, std::optional<int> layer = {}, float progress = 0);

    int LayerCount() const { return controller_ ? static_cast<int>(layers_.size()) : 0; }
    /// Layers count from 0. None when there is no such layer.
    std::optional<StateInfo> CurrentState(int layer) const;
    /// The state that is fading in; none outside a transition.
    std::optional<StateInfo> NextState(int layer) const;

private:
    struct Run {
        std::size_t state = 0;
        Playback playback;
    };
    struct LayerRun {
        Run current;
        std::optional<Run> next;
        float fade = 0;  ///< the share of `next`
    };

    void OnDisable() override;
    void Step(double seconds) override;

    void Rewind();
    void StepLayer(LayerRun& run, const AnimatorController::Layer& states, double seconds);
    void StepState(Run& run, const AnimatorController::Layer& states, double seconds);
    StateInfo Describe(int layer, const Run& run, float weight) const;

    Ref<AnimatorController> controller_;
    std::vector<LayerRun> layers_;
    float speed_ = 1;
    bool clipsChanged_ = false;
};

}  // namespace engine
