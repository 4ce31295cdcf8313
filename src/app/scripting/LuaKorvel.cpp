/*
 * Passes the scripts' requests on to the engine's tweens. Movement, scale, rotation and volume
 * each yield a tween handle, which can then be given to `OnComplete` or `Loops`. `DoWidgetSize`
 * instead drives two tween components on the widget's object and reports through its callback.
 */
#include "app/scripting/LuaKorvel.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/tweens/PlacementTweens.h"
#include "engine/widgets/tweens/TweenComponents.h"
#include "util/ComponentLookup.h"

namespace orvane {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

LuaKorvel::Tween LuaKorvel::DOLocalMoveY(SceneObject* object, float end, float duration, std::optional<bool> snapping) {
    return object ? engine::TweenLocalY(*object, end, duration, snapping.value_or(false)) : nullptr;
}

LuaKorvel::Tween LuaKorvel::DOMove(SceneObject* object, Vector3 position, float duration) {
    return object ? engine::TweenPosition(*object, position, duration) : nullptr;
}

LuaKorvel::Tween LuaKorvel::DOLocalMove(SceneObject* object, Vector3 position, float duration) {
    return object ? engine::TweenLocalPosition(*object, position, duration) : nullptr;
}

LuaKorvel::Tween LuaKorvel::DOJump(SceneObject* object, Vector3 position, float power, float duration, int jumps) {
    // The engine takes the jump count before the duration, the other way round from this
    // signature.
    return object ? engine::TweenJump(*object, position, power, jumps, duration) : nullptr;
}

LuaKorvel::Tween LuaKorvel::DOScale(SceneObject* object, float scale, float duration) {
    return object ? engine::TweenLocalScale(*object, Vector3(scale), duration) : nullptr;
}

LuaKorvel::Tween LuaKorvel::DoRotate(SceneObject* object, Vector3 degrees, float duration) {
    return object ? engine::TweenRotation(*object, degrees, duration) : nullptr;
}

LuaKorvel::Tween LuaKorvel::VolumeFade(engine::AudioSource* source, float volume, float duration) {
    if (!source) return nullptr;
    // Both functions hold a `Ref` and test it at each call, so a source that is gone reads as 0
    // and ignores writes.
    const Ref<engine::AudioSource> held = source;
    const auto get = [held] { return held ? held->Volume() : 0; };
    const auto set = [held](float value) {
        if (held) held->SetVolume(value);
    };
    // A target outside 0 to 1 is clamped, so 1.5 fades to 1.
    return engine::Tween::To(source->Owner(), get, set, engine::Clamp01(volume), duration);
}

int LuaKorvel::DOKill(engine::Object* target, std::optional<bool> complete) {
    const SceneObject* object = NodeOf(target);
    return object ? engine::Tween::KillAll(*object, complete.value_or(false)) : 0;
}

void LuaKorvel::OnComplete(engine::Tween* tween, std::function<void()> callback) {
    // A callback for a tween that is not playing is dropped, not called; a later callback replaces
    // an earlier one.
    if (tween && tween->IsPlaying()) tween->onComplete = std::move(callback);
}

void LuaKorvel::Loops(engine::Tween* tween, int count, engine::LoopKind kind) {
    if (tween) tween->SetLoops(count, kind);
}

void LuaKorvel::DoWidgetSize(engine::Widget* widget, engine::Vector2 size, float duration,
                             std::function<void()> callback) {
    // Without a widget the callback is dropped as well.
    if (!widget) return;
    const std::optional<int> width = engine::ToInt(size.x);
    const std::optional<int> height = engine::ToInt(size.y);
    // Both sides are converted before either tween begins, so a bad height cannot leave the width
    // changing alone.
    if (!width || !height) throw std::invalid_argument("a widget cannot have this size");
    widget->Owner().GetOrAdd<engine::WidthTween>()->Begin(*widget, *width, duration);
    const Ref<engine::HeightTween> tween = widget->Owner().GetOrAdd<engine::HeightTween>();
    tween->Begin(*widget, *height, duration);
    tween->WhenFinished(std::move(callback));
}

}  // namespace orvane
