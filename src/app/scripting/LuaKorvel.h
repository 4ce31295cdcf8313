#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/widgets/tweens/Tween.h"

namespace engine {
class AudioSource;
class Widget;
}  // namespace engine

namespace orvane {

/// The scripts' shortcuts to tweens. Durations are in seconds; an end value that is not finite throws. Given no object
/// or no tween, each does nothing and answers none. Main thread only.
class LuaKorvel {
public:
    using Tween = std::shared_ptr<engine::Tween>;

    /// With `snapping` each step is a whole number.
    static Tween DOLocalMoveY(engine::SceneObject* object, float end, float duration, std::optional<bool> snapping);
    static Tween DOMove(engine::SceneObject* object, engine::Vector3 position, float duration);
    static Tween DOLocalMove(engine::SceneObject* object, engine::Vector3 position, float duration);
    static Tween DOJump(engine::SceneObject* object, engine::Vector3 position, float power, float duration, int jumps);
    static Tween DOScale(engine::SceneObject* object, float scale, float duration);
    /// To world angles, each the short way round.
    static Tween DoRotate(engine::SceneObject* object, engine::Vector3 degrees, float duration);
    static Tween VolumeFade(engine::AudioSource* source, float volume, float duration);

    /// Kills the tweens of a scene object, or of a component's object, and answers how many there were.
    static int DOKill(engine::Object* target, std::optional<bool> complete);
    static void OnComplete(engine::Tween* tween, std::function<void()> callback);
    /// A count of -1 is for ever.
    static void Loops(engine::Tween* tween, int count, engine::LoopKind kind);

    /// Tweens both sides to whole numbers, with tween components. The callback runs once, when the height has arrived.
    static void DoWidgetSize(engine::Widget* widget, engine::Vector2 size, float duration,
                             std::function<void()> callback);
};

}  // namespace orvane
