#include "engine/widgets/layout/Anchor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/layout/Extent.h"
#include "engine/widgets/scrolling/ScrollView.h"

namespace engine {

namespace {

/// Rounds up, so that no gap shows at an edge, but not for a mere rounding error.
int Covering(float length) {
    return SaturateToInt(std::ceil(length - 0.01F));
}

/// A scroll view stays as far along as it was, so that no gap opens at its start.
void ResizeClipRegion(Panel& panel, Vector2 size) {
    if (size == panel.ViewSize()) return;
    ScrollView* view = panel.Owner().Get<ScrollView>();
    const Vector2 progress = view ? view->Progress() : Vector2();
    panel.SetBaseClipRegion({Vector2(panel.BaseClipRegion()), size});
    if (view) view->SetProgress(progress);
}

}  // namespace

void Anchor::Apply() {
    const std::optional<Basis> basis = FindBasis();
    if (!basis) return;
    // A panel's clip region is what stays in place; its object has moved with the content.
    const Panel* panel = Owner().Get<Panel>();
    const Vector2 scrolled = panel ? -panel->ClipOffset() * Vector2(Owner().LocalScale()) : Vector2();
    Owner().SetLocalPosition(Vector3(basis->place + scrolled, Owner().LocalPosition().z));
    if (stretch != Stretch::None) Resize(basis->frame.Size() - 2.0F * margin);
}

void Anchor::OnEnable() {
    WidgetSystem::Instance().anchors.push_back(this);
    // The first layout does it again, since whoever makes an instance often resets its position afterwards.
    Apply();
}

void Anchor::OnDisable() {
    std::erase(WidgetSystem::Instance().anchors, this);
    applied_.reset();
}

std::optional<Anchor::Basis> Anchor::FindBasis() const {
    const SceneObject* parent = Owner().Parent();
    const WidgetRoot* root = parent ? parent->GetInParents<WidgetRoot>() : nullptr;
    if (!root) return std::nullopt;

    // Panels lie on whole pixels, so in a picture with an odd side they are half a pixel off its middle.
    const Vector2 view = root->ViewSize() + glm::mod(root->PictureSize(), 2.0F) / root->PixelDensity();
    const Rect frame =
        target ? Transformed(target->Area(), MatrixBetween(target->Owner(), *parent))
               : Transformed({-view.x / 2, -view.y / 2, view.x, view.y}, MatrixBetween(root->Owner(), *parent));
    const Vector2 place = PointOf(frame, point) + offset;
    if (!IsFinite(Vector3(place, margin.x + margin.y))) return std::nullopt;
    return Basis{frame, place, margin, stretch, parent->Id()};
}

void Anchor::Follow() {
    const std::optional<Basis> basis = FindBasis();
    if (std::exchange(applied_, basis) != basis) Apply();
}

void Anchor::Resize(Vector2 room) {
    Widget* widget = Owner().Get<Widget>();
    Panel* panel = Owner().Get<Panel>();
    if (!widget && !panel) return;

    Vector2 size = widget ? Vector2(widget->Size()) : panel->ViewSize();
    if (aspect_ == 0) aspect_ = std::max(size.x, 1.0F) / std::max(size.y, 1.0F);
    if (stretch != Stretch::Height) size.x = room.x;
    if (stretch != Stretch::Width) size.y = room.y;
    if (stretch == Stretch::Cover) size = glm::max(room, Vector2(room.y * aspect_, room.x / aspect_));

    if (widget) return widget->SetSize(Covering(size.x), Covering(size.y));
    ResizeClipRegion(*panel, size);
}

}  // namespace engine
