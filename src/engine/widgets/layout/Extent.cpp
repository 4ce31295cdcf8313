/*
 * Measures parts of an interface by carrying boxes through products of local matrices. ExtentOf
 * has Gather walk down the tree with a matrix that leads to the top object, and Join grows one box
 * from what it meets. MatrixBetween instead walks up, from both objects to the nearest ancestor
 * they share. Rectangles become flat boxes at z = 0 for the transformation and lose z again
 * afterwards.
 */
#include "engine/widgets/layout/Extent.h"

#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace engine {

namespace {

Matrix4 LocalMatrix(const SceneObject& object) {
    return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

Matrix4 MatrixUpTo(const SceneObject& from, const SceneObject* ancestor) {
    Matrix4 matrix;
    // Each parent multiplies from the left, so that the object's own transform applies first. A
    // null ancestor takes the walk past the root.
    for (const SceneObject* object = &from; object != ancestor; object = object->Parent()) {
        matrix = LocalMatrix(*object) * matrix;
    }
    return matrix;
}

Bounds BoundsOf(const Rect& rect) {
    return Bounds::Between(Vector3(rect.Min(), 0), Vector3(rect.Max(), 0));
}

Rect RectOf(const Bounds& bounds) {
    return {bounds.Min().x, bounds.Min().y, bounds.size.x, bounds.size.y};
}

void Join(std::optional<Bounds>& extent, const Bounds& more) {
    // The first box replaces the empty extent; growing a zero box instead would pull in the
    // origin.
    extent = extent ? extent->Joined(more) : more;
}

void Gather(const SceneObject& object, const Matrix4& toTop, std::optional<Bounds>& extent) {
    for (const Component* component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component);
        // Goes straight to the top in one step, since boxing a rotated area again at each level
        // would enlarge it.
        if (widget && widget->IsEnabled()) Join(extent, BoundsOf(widget->Area()).Transformed(toTop));
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Matrix4 childToTop = toTop * LocalMatrix(*child);
        const Panel* panel = child->Get<Panel>();
        if (panel && panel->clipping != Clipping::None) {
            // The walk ends at this panel, so content scrolled out of its region cannot enlarge
            // the extent.
            const Bounds region{Vector3(Vector2(panel->FinalClipRegion()), 0), Vector3(panel->ViewSize(), 0)};
            Join(extent, region.Transformed(childToTop));
        } else {
            Gather(*child, childToTop, extent);
        }
    }
}

}  // namespace

Rect Transformed(const Rect& rect, const Matrix4& matrix) {
    return RectOf(BoundsOf(rect).Transformed(matrix));
}

Matrix4 MatrixBetween(const SceneObject& from, const SceneObject& to) {
    const SceneObject* shared = &to;
    while (shared && !from.IsWithin(*shared)) shared = shared->Parent();
    return glm::inverse(MatrixUpTo(to, shared)) * MatrixUpTo(from, shared);
}

std::optional<Rect> ExtentOf(const SceneObject& object) {
    std::optional<Bounds> extent;
    Gather(object, Matrix4(), extent);
    return extent ? std::optional(RectOf(*extent)) : std::nullopt;
}

}  // namespace engine
