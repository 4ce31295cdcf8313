#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"
#include "engine/core/objects/Data.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pivot.h"

namespace engine {

struct Pointer;

/// The ways in which a scroll view's content can move.
enum class Movement { Horizontal, Vertical, Free };

constexpr auto Members(Movement /*movement*/) {
    return std::to_array<EnumMember<Movement>>(
        {{"Horizontal", Movement::Horizontal}, {"Vertical", Movement::Vertical}, {"Free", Movement::Free}});
}

/// Scrolls the panel on its object under a finger, lets it glide on, and springs it back within its limits. Main
/// thread only.
///
/// The content is the enabled widgets below the object. Within its limits it covers the panel's clear view, or, where
/// it is smaller, lies at the content pivot. Touches reach the view through `ScrollForwarder`s. It moves before
/// `OnLateFrame`, and looks at its limits only in the next frame, so that a list can bring up more items in between.
class ScrollView : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("movement", &ScrollView::movement);
        field("contentPivot", &ScrollView::contentPivot);
        field("limited", &ScrollView::limited);
        field("friction", &ScrollView::friction);
        field("springStrength", &ScrollView::springStrength);
        field("wheelStep", &ScrollView::wheelStep);
    }

    /// The panel on the same object, added when missing.
    Panel& View() const;
    /// The rectangle around the content, in the panel's space; none without content.
    std::optional<Rect> ContentArea() const;

    /// Stops all motion and puts the content's pivot at the view's, along the axes that can move. Without content the
    /// panel stays where it is.
    void ResetPosition();
    /// How far the view is scrolled, from (0, 0) at the left and top to (1, 1) at the right and bottom.
    Vector2 Progress() const;
    /// Jumps there, along the axes that can move.
    void SetProgress(Vector2 progress);
    /// The share of the content's width and height that is in view, at most 1.
    Vector2 ShownShare() const;
    /// Springs back within the limits if it is beyond them, and answers whether it was.
    bool SpringBack();
    /// Ends the glide and the spring.
    void StopMoving();

    bool IsDragging() const { return dragging_; }
    /// How far the content would still glide if it met no limit.
    Vector2 GlideLeft() const { return velocity_ / Friction(); }
    /// 1 for each axis that can move, else 0.
    Vector2 Axes() const;
    /// The panel's local position after moving the content by this much.
    Vector3 PositionAfter(Vector2 shift) const;

    /// Lets a pointer that has just been pressed hold the content, unless another does. The view then follows it by
    /// itself, whatever becomes of the item that was pressed.
    void Grab(Pointer& pointer);
    /// Glides by so many notches of the wheel; positive ones go towards the start.
    void Scroll(float notches);
    /// Announces motion that no drag of the content causes, such as a scroll bar's, as a drag that has begun.
    void BeginMotion();

    Movement movement = Movement::Vertical;
    Pivot contentPivot = Pivot::TopLeft;
    bool limited = true;
    /// A glide slows down by the factor e every 1 / `friction` seconds.
    float friction = 4;
    float springStrength = 10;
    /// The distance of one notch of the wheel.
    float wheelStep = 60;

    // One owner each, who may replace it.
    std::function<void()> onDragStarted;
    /// At the release. A spring begun here takes the place of the view's own spring or glide.
    std::function<void()> onDragFinished;
    /// Once the view has come to rest after `onDragStarted`.
    std::function<void()> onStoppedMoving;
    /// For content that is made as it comes into view: takes the area of what exists, and answers the one to stay in.
    std::function<Rect(Rect)> widenLimits;
    /// Like `onDragFinished` and just before it, for any number of listeners.
    Signal<> released;

protected:
    void OnCreate() override { View(); }
    void OnDisable() override;

private:
    void OnFrame() override;

    /// How far the content would have to move, after a shift, to lie within its limits.
    Vector2 Overshoot(Vector2 shift = {}) const;
    /// Moves the content so that the view starts at these shares of the way along it.
    void JumpTo(Vector2 shares);
    void Follow(Pointer& pointer, float seconds);
    float Friction() const;
    void Release();
    void Glide(float seconds);

    std::optional<int> finger_;  ///< the one that holds the content
    Vector2 heldAt_;             ///< the screen position up to which the content has followed it
    Vector2 velocity_;           ///< in UI units a second
    bool dragging_ = false;
    bool needsSettling_ = false;  ///< whether the next frame looks at the limits
    bool moving_ = false;         ///< from `onDragStarted` to `onStoppedMoving`
};

}  // namespace engine
