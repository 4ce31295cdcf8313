/*
 * Keeps two cached results for each widget: its quads, and its transform and colour within the
 * panel. Setters raise flags, and the layout pass calls `Locate` to find the panel and placement
 * again, then `Refill` to rebuild the quads where needed. Either one invalidates the draw call
 * that holds the widget if its result changes. A change of depth or look instead asks the panel to
 * regroup, since that can move the widget to another draw call.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>

#include "engine/core/objects/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/drawing/DrawCall.h"

namespace engine {

void Widget::SetSize(int width, int height) {
    Change(size_, glm::clamp(glm::ivec2(width, height), 0, kMaxSize));
}

Rect Widget::Area() const {
    const Vector2 size = Size();
    // With a pivot share of (0.5, 0.5), a 100 by 40 widget gets its corner at (-50, -20), which
    // leaves the pivot at the object's origin.
    const Vector2 corner = -size * ShareOf(pivot_);
    return {corner.x, corner.y, size.x, size.y};
}

void Widget::SetDepth(int depth) {
    if (std::exchange(depth_, depth) != depth && panel_) panel_->needsRegroup_ = true;
}

void Widget::SetColor(Color color) {
    const Color before = FillColor();
    const float alphaBefore = Alpha();
    color_ = {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
    // `FillColor` has a fixed opacity of 1, so a change of opacity alone keeps the quads and is
    // applied through the placement's colour.
    if (FillColor() != before) needsFill_ = true;
    if (Alpha() != alphaBefore && IsRunning()) RefadeChildren();
}

void Widget::SetTint(Color tint) {
    if (std::exchange(tint_, tint) != tint) needsLocate_ = true;
}

Panel* Widget::FindPanel() const {
    return Owner().GetInParents<Panel>();
}

float Widget::PixelDensity() const {
    return panel_ ? panel_->density_ : 1;
}

void Widget::OnEnable() {
    WidgetSystem::Instance().Add(*this);
    needsLocate_ = true;
    if (Alpha() < 1) RefadeChildren();
}

void Widget::OnDisable() {
    WidgetSystem::Instance().Remove(*this);
    JoinPanel(nullptr);
    if (Alpha() < 1) RefadeChildren();
    // A hidden widget must not keep a texture loaded that it is no longer meant to show.
    look_ = {};
    // The look went with the line above, so the quads are filled again once the widget runs, which
    // brings back its material and texture.
    needsFill_ = true;
}

void Widget::RefadeChildren() const {
    for (Widget* widget : Owner().GetAllInChildren<Widget>()) widget->needsLocate_ = true;
}

std::uint64_t Widget::PathVersion() const {
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    const SceneObject* top = panel_ ? &panel_->Owner() : nullptr;
    std::uint64_t version = 0;
    for (const SceneObject* object = &Owner(); object && object != top; object = object->Parent()) {
        // Multiplying after each object makes the order count: versions 1 then 0 give 2k² + k, but
        // 0 then 1 give k² + 2k. The added 1 lets an object at version 0 count too.
        version = (version + object->LocalVersion() + 1) * kMixer;
    }
    return version;
}

void Widget::Locate(bool force) {
    const std::uint32_t placementVersion = Owner().PlacementVersion();
    // Stored even when the next line returns, so that a scrolled panel costs one walk up the path
    // and not one in each later frame.
    const bool moved = std::exchange(placementVersion_, placementVersion) != placementVersion;
    if (!std::exchange(needsLocate_, false) && !force && (!moved || PathVersion() == pathVersion_)) return;

    // Built from the local placements, so that it comes out the same to the last bit wherever the panel is.
    Placement placement{Matrix4(), tint_};
    placement.color.a *= Alpha();
    Panel* panel = nullptr;
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        // The widget's own opacity is already in the colour, so its own object is skipped here.
        const Widget* group = object == &Owner() ? nullptr : object->Get<Widget>();
        if (group && group->IsRunning()) placement.color.a *= group->Alpha();
        // Looked for before composing, so the panel object's own transform stays out, while the
        // opacity of a widget on it counts. A panel that is not running still ends the search, and
        // the widget then joins none.
        panel = object->Get<Panel>();
        if (panel) break;
        placement.toPanel =
            Compose(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * placement.toPanel;
    }

    JoinPanel(panel && panel->IsRunning() ? panel : nullptr);
    // Must follow `JoinPanel`, because the path is counted up to `panel_`.
    pathVersion_ = PathVersion();
    if (std::exchange(placement_, placement) != placement && drawCall_) drawCall_->Invalidate();
}

void Widget::JoinPanel(Panel* panel) {
    if (panel == panel_) return;
    if (drawCall_) {
        std::exchange(drawCall_, nullptr)->Invalidate();
        // Marks the panel being left, so this must come before `panel_` is replaced. A widget with
        // a draw call has a panel.
        panel_->needsRegroup_ = true;
    }
    panel_ = panel;
}

bool Widget::Refill() {
    if (!needsFill_ && !IsOutdated()) {
        if (componentCount_ != Owner().Components().size()) FitCollider();
        return false;
    }
    // Cleared before `Fill`, so that an invalidation raised while filling is kept for the next
    // pass.
    needsFill_ = false;
    geometry_.Clear();
    Look look = Fill(geometry_);
    if (drawCall_) {
        drawCall_->Invalidate();
        if (look != look_) panel_->needsRegroup_ = true;
    }
    look_ = std::move(look);
    FitCollider();
    return true;
}

void Widget::FitCollider() {
    componentCount_ = Owner().Components().size();
    BoxCollider* collider = fitsCollider ? Owner().Get<BoxCollider>() : nullptr;
    if (!collider) return;
    const Rect area = Area();
    collider->center = Vector3(PointOf(area, Pivot::Center), 0);
    collider->size = Vector3(area.Size(), 0);
}

bool Widget::Shows() const {
    return !geometry_.positions.empty() && placement_.color.a > 0 && (look_.material || look_.texture);
}

}  // namespace engine
