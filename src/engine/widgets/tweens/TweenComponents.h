#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/widgets/tweens/Ease.h"

namespace engine {

class Widget;

/// What a tween component does when it reaches an end.
enum class Repeat { Once, Loop, PingPong };

constexpr auto Members(Repeat /*repeat*/) {
    return std::to_array<EnumMember<Repeat>>(
        {{"Once", Repeat::Once}, {"Loop", Repeat::Loop}, {"PingPong", Repeat::PingPong}});
}

/// A tween that content places on an object. It runs between two fixed values, either way, in unscaled time. Main
/// thread only.
class TweenComponent : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("duration", &TweenComponent::duration);
        field("ease", &TweenComponent::ease);
        field("repeatKind", &TweenComponent::repeatKind);
        field("group", &TweenComponent::group);
        field("playing", &TweenComponent::playing);
    }

    /// Goes on from where it is, towards `to` or towards `from`.
    void Play(bool forward);
    /// Turns round; one that has not run yet goes forward.
    void Reverse() { Play(!forward_ || time_ == 0); }
    /// Jumps to the end that its direction starts at.
    void Rewind();
    /// Calls once, the next time that it stops at an end.
    void WhenFinished(std::function<void()> call);

    /// In seconds.
    float duration = 1;
    Ease ease = Ease::Linear;
    Repeat repeatKind = Repeat::Once;
    /// Tells a `TweenTrigger` which tweens to play.
    int group = 0;
    /// Content turns it off for a tween that waits for a trigger.
    bool playing = true;

protected:
    /// Starts from the beginning, to run once.
    void Restart(float seconds);
    void OnDestroy() override { finishCalls_.clear(); }

private:
    void OnFrame() override;
    virtual void Show(float progress) = 0;

    std::vector<std::function<void()>> finishCalls_;
    float time_ = 0;  ///< from 0 to 1
    bool forward_ = true;
};

class ScaleTween final : public TweenComponent {
public:
    template <class Field>
    static void ListFields(Field& field) {
        TweenComponent::ListFields(field);
        field("from", &ScaleTween::from);
        field("to", &ScaleTween::to);
    }

    Vector3 from{1};
    Vector3 to{1};

private:
    void Show(float progress) override;
};

/// Changes one side of the widget on its object.
class SideTween : public TweenComponent {
public:
    template <class Field>
    static void ListFields(Field& field) {
        TweenComponent::ListFields(field);
        field("from", &SideTween::from);
        field("to", &SideTween::to);
    }

    /// Runs once, from the length that the widget has now.
    void Begin(Widget& widget, int length, float seconds);

    int from = 100;
    int to = 100;

protected:
    explicit SideTween(int axis) : axis_(axis) {}

private:
    void Show(float progress) override;

    int axis_;
    Ref<Widget> widget_;
};

class WidthTween final : public SideTween {
public:
    WidthTween() : SideTween(0) {}
};

class HeightTween final : public SideTween {
public:
    HeightTween() : SideTween(1) {}
};

}  // namespace engine
