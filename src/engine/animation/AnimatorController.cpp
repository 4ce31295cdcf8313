/*
 * Reads controllers from JSON and lets an OverrideController swap clips without copying the
 * states. Reading checks names, numbers and transition targets, so that Animator can use a state's
 * index and speed directly. The layers are held as shared constant data, and ClipOf decides at
 * each call which clip a state plays.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/AssetKind.h"

namespace engine {
namespace {

using Layer = AnimatorController::Layer;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

// The check also refuses NaN and infinity, and the failure points at the member itself.
float ReadAmount(const Data& entry, std::string_view key, float fallback) {
    const float amount = entry.Get(key, fallback);
    if (!std::isfinite(amount) || amount < 0) entry.At(key).Fail("expected a number from 0 up");
    return amount;
}

Ref<AnimationClip> Placeholder(std::string name) {
    Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
    clip->SetName(std::move(name));
    return clip;
}

State ReadState(const Data& entry) {
    entry.Allow({"name", "clip", "speed", "transition"});
    State state{.name = entry.At("name").As<std::string>(), .speed = ReadAmount(entry, "speed", 1)};
    // Zero passes ReadAmount but must be refused here, since Animator divides a clip's length by
    // the speed.
    if (state.speed == 0) entry.At("speed").Fail("expected a number above 0");
    // A state without a clip gets an empty one that bears the state's name, so an override can
    // still be set under that name.
    state.clip = entry.Get("clip", Placeholder(state.name));
    return state;
}

Transition ReadTransition(const Data& entry, const Layer& layer) {
    entry.Allow({"to", "exitTime", "duration"});
    const auto to = std::ranges::find(layer, entry.At("to").As<std::string>(), &State::name);
    if (to == layer.end()) entry.At("to").Fail("the layer has no such state");
    // The target is kept as an index into the layer. By default a transition starts after one full
    // length and takes no time.
    return {static_cast<std::size_t>(to - layer.begin()), ReadAmount(entry, "exitTime", 1),
            ReadAmount(entry, "duration", 0)};
}

Layer ReadLayer(const Data& entry) {
    entry.Allow({"states"});
    const std::vector<Data> states = entry.At("states").Items();
    if (states.empty()) entry.Fail("a layer needs a state");
    Layer layer;
    for (const Data& state : states) layer.push_back(ReadState(state));
    // Transitions need a second pass, because a state may lead to one that stands later in the
    // list.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (const auto way = states[i].Find("transition")) layer[i].transition = ReadTransition(*way, layer);
    }
    return layer;
}

}  // namespace

Ref<Asset> AnimatorController::Read(AssetFile& file) {
    const Data json = file.Json();
    json.Allow({"layers"});
    std::vector<Layer> layers;
    for (const Data& layer : json.At("layers").Items()) layers.push_back(ReadLayer(layer));
    return MakeAsset<AnimatorController>(std::move(layers));
}

AnimatorController::AnimatorController(std::vector<Layer> layers)
    : layers_(std::make_shared<const std::vector<Layer>>(std::move(layers))) {}

OverrideController::OverrideController(const AnimatorController* base) {
    if (!base) return;
    // The pointer is shared, not the content copied. That gives both controllers the same list, by
    // which Animator::SetController knows that the states have not changed.
    layers_ = base->layers_;
    SetName(base->Name());
}

// A second call for the same name replaces the first, and an empty clip brings the original back,
// since ClipOf passes over it.
void OverrideController::SetOverride(std::string_view original, Ref<AnimationClip> clip) {
    overrides_[std::string(original)] = std::move(clip);
}

// The search goes by the original clip's name, so one override reaches every state whose clip
// bears that name.
Ref<AnimationClip> OverrideController::ClipOf(const State& state) const {
    if (!state.clip) return {};
    const auto found = overrides_.find(state.clip->Name());
    return found != overrides_.end() && found->second ? found->second : state.clip;
}

}  // namespace engine
