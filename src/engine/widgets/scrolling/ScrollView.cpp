#include "engine/widgets/scrolling/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/widgets/input/InputCamera.h"
#include "engine/widgets/layout/Extent.h"
#include "engine/widgets/scrolling/PanelSpring.h"

namespace engine {

namespace {

// In UI units a second.
constexpr float kRestingSpeed = 8;
constexpr float kCatchingSpeed = 200;  ///< a press that stops a faster glide is no click
constexpr float kMaxSpeed = 20000;

/// The velocity of a drag is an average over about this many seconds.
constexpr float kVelocityMemory = 0.05F;
/// The share of the finger's movement that the content follows beyond its limits.
constexpr float kResistance = 0.5F;
constexpr float kLimitTolerance = 0.01F;
constexpr float kMinFriction = 0.1F;

/// How the view lies in the content.
struct Span {
    Vector2 offset;  ///< from the content's bottom left corner to the view's
    Vector2 slack;   ///< how much larger the content is
};

std::optional<Span> SpanOf(const ScrollView& view, const std::function<Rect(Rect)>& widen = nullptr) {
    std::optional<Rect> content = view.ContentArea();
    if (!content) return std::nullopt;
    if (widen) content = widen(*content);
    const Rect shown = view.View().ClearView();
    return Span{shown.Min() - content->Min(), content->Size() - shown.Size()};
}

/// `larger` along the axes on which the content is larger than the view, `smaller` along the others.
Vector2 BySlack(const Span& span, Vector2 larger, Vector2 smaller) {
    return glm::mix(smaller, larger, glm::greaterThan(span.slack, Vector2()));
}

Vector2 Limited(Vector2 velocity) {
    return IsFinite(Vector3(velocity, 0)) ? glm::clamp(velocity, -kMaxSpeed, kMaxSpeed) : Vector2();
}

/// Calls a copy, since the callback may replace itself.
void Call(std::function<void()> callback) {
    if (callback) Guard(callback);
}

}  // namespace

Panel& ScrollView::View() const {
    return *Owner().GetOrAdd<Panel>();
}

std::optional<Rect> ScrollView::ContentArea() const {
    return ExtentOf(Owner());
}

void ScrollView::ResetPosition() {
    JumpTo(ShareOf(contentPivot));
}

Vector2 ScrollView::Progress() const {
    const std::optional<Span> span = SpanOf(*this);
    if (!span) return {};
    const Vector2 shares = span->offset / glm::max(span->slack, kLimitTolerance);
    return BySlack(*span, {Clamp01(shares.x), 1 - Clamp01(shares.y)}, {});
}

void ScrollView::SetProgress(Vector2 progress) {
    JumpTo({Clamp01(progress.x), 1 - Clamp01(progress.y)});
}

Vector2 ScrollView::ShownShare() const {
    const std::optional<Span> span = SpanOf(*this);
    if (!span) return Vector2(1);
    const Vector2 view = View().ClearView().Size();
    return BySlack(*span, view / glm::max(view + span->slack, kLimitTolerance), Vector2(1));
}

bool ScrollView::SpringBack() {
    const Vector2 overshoot = Overshoot();
    if (overshoot == Vector2()) return false;
    velocity_ = {};
    PanelSpring::Begin(View(), PositionAfter(overshoot), springStrength);
    return true;
}

void ScrollView::StopMoving() {
    velocity_ = {};
    PanelSpring::Stop(View());
}

void ScrollView::Grab(Pointer& pointer) {
    if (finger_ || !IsRunning()) return;
    finger_ = pointer.finger;
    heldAt_ = pointer.position;
    if (glm::length(std::exchange(velocity_, {})) > kCatchingSpeed) pointer.mayClick = false;
}

void ScrollView::Scroll(float notches) {
    if (finger_ || !IsRunning()) return;
    const Vector2 direction = movement == Movement::Horizontal ? Vector2(1, 0) : Vector2(0, -1);
    const Vector2 push = direction * notches * wheelStep * Friction();
    // Against a limit the wheel does nothing, rather than make the content shake.
    if (glm::dot(Overshoot(glm::sign(push)), push) < 0) return;
    PanelSpring::Stop(View());
    velocity_ = Limited(velocity_ + push);
    BeginMotion();
}

void ScrollView::BeginMotion() {
    if (!std::exchange(moving_, true)) Call(onDragStarted);
}

void ScrollView::OnDisable() {
    finger_.reset();
    dragging_ = false;
    velocity_ = {};
    // The view may be hidden while it is pulled beyond its limits: it springs back when it runs again.
    needsSettling_ = moving_;
}

void ScrollView::OnFrame() {
    const float seconds = Clock::UnscaledDelta();
    if (finger_) {
        Pointer* pointer = InputCamera::PointerOf(*finger_);
        const bool held = pointer && !pointer->captured;
        if (held && pointer->dragging) Follow(*pointer, seconds);
        if (finger_ && (!held || pointer->released)) Release();
        return;
    }
    if (!moving_) return;
    if (std::exchange(needsSettling_, false) && !PanelSpring::IsMoving(View())) SpringBack();
    if (PanelSpring::IsMoving(View())) {
        velocity_ = {};
    } else if (velocity_ != Vector2()) {
        Glide(seconds);
    } else {
        moving_ = false;
        Call(onStoppedMoving);
    }
}

Vector2 ScrollView::Axes() const {
    return {movement != Movement::Vertical, movement != Movement::Horizontal};
}

Vector2 ScrollView::Overshoot(Vector2 shift) const {
    const std::optional<Span> span = limited ? SpanOf(*this, widenLimits) : std::nullopt;
    if (!span) return {};
    const Vector2 offset = span->offset - shift;
    const Vector2 allowed =
        BySlack(*span, glm::clamp(offset, Vector2(), glm::max(span->slack, 0.0F)), span->slack * ShareOf(contentPivot));
    const Vector2 overshoot = (offset - allowed) * Axes();
    return glm::length(overshoot) > kLimitTolerance ? overshoot : Vector2();
}

Vector3 ScrollView::PositionAfter(Vector2 shift) const {
    const SceneObject& object = Owner();
    return object.LocalPosition() + object.LocalRotation() * (Vector3(shift, 0) * object.LocalScale());
}

void ScrollView::JumpTo(Vector2 shares) {
    StopMoving();
    const std::optional<Span> span = SpanOf(*this);
    if (!span) return;
    const Vector2 wanted = span->slack * BySlack(*span, shares, ShareOf(contentPivot));
    View().ScrollTo(PositionAfter((span->offset - wanted) * Axes()));
}

void ScrollView::Follow(Pointer& pointer, float seconds) {
    pointer.mayClick = false;
    if (!std::exchange(dragging_, true)) {
        moving_ = false;
        BeginMotion();
        if (!IsRunning()) return;
    }
    Vector2 shift = pointer.TravelOn(Owner(), std::exchange(heldAt_, pointer.position)) * Axes();
    if (Overshoot() != Vector2()) shift *= kResistance;
    PanelSpring::Stop(View());
    View().ScrollTo(PositionAfter(shift));

    // A finger mostly lifts where it was in the frame before, which says nothing about its speed.
    if (seconds <= 0 || (pointer.released && shift == Vector2())) return;
    velocity_ = Limited(Lerp(velocity_, shift / seconds, 1 - std::exp(-seconds / kVelocityMemory)));
}

float ScrollView::Friction() const {
    return std::max(kMinFriction, friction);
}

void ScrollView::Release() {
    finger_.reset();
    needsSettling_ = moving_;
    if (!std::exchange(dragging_, false)) return;
    released.Emit();
    if (IsAlive()) Call(onDragFinished);
}

void ScrollView::Glide(float seconds) {
    const float kept = std::exp(-Friction() * seconds);
    View().ScrollTo(PositionAfter(GlideLeft() * (1 - kept)));
    velocity_ *= kept;
    if (glm::length(velocity_) < kRestingSpeed) velocity_ = {};
    needsSettling_ = true;
}

}  // namespace engine
