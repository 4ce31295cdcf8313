#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/values/Text.h"

namespace engine {

struct AssetFile;

/// The states that an `Animator` can be in, read from a ".controller" file. Main thread only.
class AnimatorController : public Asset {
public:
    /// The way out of a state, which is taken without being asked for.
    struct Transition {
        std::size_t to = 0;  ///< among the states of the layer
        float exitTime = 1;  ///< when it begins, in lengths of the state
        float duration = 0;  ///< the seconds in which the one state fades into the other
    };
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;  ///< above 0
        std::optional<Transition> transition;
    };
    /// At least one state; the first is where an animator begins.
    using Layer = std::vector<State>;

    static Ref<Asset> Read(AssetFile& file);

    explicit AnimatorController(std::vector<Layer> layers = {});

    /// They play at the same time, and a later layer has the last word on what it moves.
    const std::vector<Layer>& Layers() const { return *layers_; }
    virtual Ref<AnimationClip> ClipOf(const State& state) const { return state.clip; }

private:
    friend class OverrideController;

    std::shared_ptr<const std::vector<Layer>> layers_;
};

/// Another controller's states, in which clips can be exchanged while they play.
class OverrideController final : public AnimatorController {
public:
    /// It starts with nothing exchanged, and outlives the unloading of `base`. Without one it has no states.
    explicit OverrideController(const AnimatorController* base);

    /// Plays `clip` wherever a state names a clip called `original`. Once it is unloaded, the original plays again.
    void SetOverride(std::string_view original, Ref<AnimationClip> clip);

    Ref<AnimationClip> ClipOf(const State& state) const override;

private:
    TextMap<Ref<AnimationClip>> overrides_;
};

}  // namespace engine
