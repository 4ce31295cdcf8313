/*
 * Places the active children of an object in a grid or a table. Reposition gathers them and passes
 * them to the Arrange of the derived class, at once when called directly or from OnLateFrame while
 * a request is pending.
 */
#include "engine/widgets/layout/ChildLayouts.h"

#include <algorithm>

#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/layout/Extent.h"

namespace engine {

namespace {

std::size_t LineLength(int limit, std::size_t count) {
    return limit > 0 ? std::min(static_cast<std::size_t>(limit), count) : count;
}

void Place(SceneObject& child, Vector2 position) {
    child.SetLocalPosition(Vector3(position, child.LocalPosition().z));
}

}  // namespace

void ChildLayout::Reposition() {
    // Cleared first, so a direct call also settles a pending request, and one made during Arrange
    // is kept.
    pending_ = false;
    std::vector<SceneObject*> children = Owner().Children();
    std::erase_if(children, [](const SceneObject* child) { return !child->IsActiveSelf(); });
    if (!children.empty()) Arrange(children);
}

void ChildLayout::OnLateFrame() {
    if (pending_) Reposition();
}

void GridLayout::Arrange(const std::vector<SceneObject*>& children) const {
    const std::size_t perLine = LineLength(maxPerLine, children.size());
    const auto offsetOf = [&](std::size_t inLine, std::size_t line) {
        return (vertical ? Vector2(line, inLine) : Vector2(inLine, line)) * cellSize * Vector2(1, -1);
    };
    const Vector2 share = ShareOf(pivot);
    // Shifts the grid by the pivot's share of the way to its last cell: 5 children, 3 per line,
    // cells of 100 and a centre pivot give (-100, 50).
    const Vector2 origin = -offsetOf(perLine - 1, (children.size() - 1) / perLine) * Vector2(share.x, 1 - share.y);
    for (std::size_t index = 0; index < children.size(); ++index) {
        Place(*children[index], origin + offsetOf(index % perLine, index / perLine));
    }
}

void TableLayout::Arrange(const std::vector<SceneObject*>& children) const {
    const std::size_t perRow = LineLength(columns, children.size());
    std::vector<Rect> extents;
    std::vector<float> widths(perRow);
    for (const SceneObject* child : children) {
        const Matrix4 turnAndScale = Compose({}, child->LocalRotation(), child->LocalScale());
        // The size of `extents` is still this child's index here, as its own extent is added only
        // below.
        float& width = widths[extents.size() % perRow];
        width =
            std::max(width, extents.emplace_back(Transformed(ExtentOf(*child).value_or(Rect()), turnAndScale)).width);
    }

    Vector2 corner;
    float rowHeight = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (index > 0 && index % perRow == 0) corner = {0, corner.y - std::exchange(rowHeight, 0) - spacing.y};
        // Puts the corner of the child's extent, not its origin, on the cell: a top left of (-50,
        // 20) moves the child by (50, -20).
        Place(*children[index], corner - PointOf(extents[index], Pivot::TopLeft));
        corner.x += widths[index % perRow] + spacing.x;
        rowHeight = std::max(rowHeight, extents[index].height);
    }
}

}  // namespace engine
