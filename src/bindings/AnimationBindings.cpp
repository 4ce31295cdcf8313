#include "bindings/Bindings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Binder.h"

namespace orvane {

using namespace engine;

void BindAnimation(Binder& lua) {
    lua.Enum<SkinQuality>("SkinQuality");
    lua.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer").Fields().Method("Bake", &SkinnedMeshRenderer::Bake);

    lua.Class<AnimationClip>("AnimationClip")
        .Property("length", &AnimationClip::Length)
        .Property("loops", &AnimationClip::Loops);

    lua.Class<ClipPlayer>("ClipPlayer")
        .Fields()
        .Property("playing", &ClipPlayer::IsPlaying)
        .Method("Play", [](ClipPlayer& player) { return player.Play(); })
        .Method("Play", [](ClipPlayer& player, std::string_view name) { return player.Play(name); })
        .Method("Stop", &ClipPlayer::Stop);

    lua.Class<AnimatorController>("AnimatorController");
    lua.Class<OverrideController, AnimatorController>("OverrideController")
        .Method("SetOverride", &OverrideController::SetOverride);

    using StateInfo = Animator::StateInfo;
    lua.Value<StateInfo>("AnimatorState")
        .ReadOnly("name", &StateInfo::name)
        .ReadOnly("clip", &StateInfo::clip)
        .ReadOnly("length", &StateInfo::length)
        .ReadOnly("loops", &StateInfo::loops)
        .ReadOnly("progress", &StateInfo::progress)
        .ReadOnly("weight", &StateInfo::weight);

    lua.Class<Animator>("Animator")
        .Fields()
        .Property("layerCount", &Animator::LayerCount)
        .Method("Play", [](Animator& animator, std::string_view state, std::optional<int> layer,
                           std::optional<float> progress) { return animator.Play(state, layer, progress.value_or(0)); })
        .Method("Update", [](Animator& animator, float seconds) { animator.Update(seconds); })
        .Method("CurrentState", &Animator::CurrentState)
        .Method("NextState", &Animator::NextState);
}

}  // namespace orvane
