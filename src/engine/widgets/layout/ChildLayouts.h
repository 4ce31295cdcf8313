#pragma once

#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"
#include "engine/widgets/Pivot.h"

namespace engine {

/// Arranges the active children of its object, in their order: late in its first frame, and whenever it is asked to.
/// Main thread only.
class ChildLayout : public Component {
public:
    void Reposition();
    /// Has it done late in this frame, however often it is asked.
    void RepositionLater() { pending_ = true; }

private:
    void OnLateFrame() override;
    virtual void Arrange(const std::vector<SceneObject*>& children) const = 0;

    bool pending_ = true;
};

/// Puts the children into cells of one size, from left to right and from the top down.
class GridLayout : public ChildLayout {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("cellSize", &GridLayout::cellSize);
        field("vertical", &GridLayout::vertical);
        field("maxPerLine", &GridLayout::maxPerLine);
        field("pivot", &GridLayout::pivot);
    }

    Vector2 cellSize{100, 100};
    /// Whether a line is a column rather than a row.
    bool vertical = false;
    /// 0 for a single line.
    int maxPerLine = 0;
    /// Which of the cells' centres lies at the object's position.
    Pivot pivot = Pivot::TopLeft;

private:
    void Arrange(const std::vector<SceneObject*>& children) const override;
};

/// Puts the children into rows and columns that are as large as their widgets need. Its top left corner lies at the
/// object's position, and each child at the top left of its cell.
class TableLayout : public ChildLayout {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("columns", &TableLayout::columns);
        field("spacing", &TableLayout::spacing);
    }

    /// 0 for a single row.
    int columns = 1;
    /// Between columns (x) and between rows (y).
    Vector2 spacing;

private:
    void Arrange(const std::vector<SceneObject*>& children) const override;
};

}  // namespace engine
