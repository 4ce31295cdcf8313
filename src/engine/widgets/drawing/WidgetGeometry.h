#pragma once

#include <vector>

#include "engine/core/values/Math.h"

namespace engine {

/// The quads that a widget draws, in its object's space. Each has four entries in every list, clockwise from its
/// bottom left corner.
struct WidgetGeometry {
    /// Adds nothing for a rectangle without an area.
    void AddQuad(const Rect& area, const Rect& uv, Color color);
    void Clear();

    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
};

}  // namespace engine
