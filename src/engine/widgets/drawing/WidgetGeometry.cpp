/*
 * Appends rectangles as four corners to three parallel lists, which must stay equally long because
 * DrawCall::Build reads them with one index.
 */
#include "engine/widgets/drawing/WidgetGeometry.h"

namespace engine {

void WidgetGeometry::AddQuad(const Rect& area, const Rect& uv, Color color) {
    // A NaN size fails this test too.
    if (!(area.width > 0 && area.height > 0)) return;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        positions.emplace_back(area.Min() + area.Size() * corner, 0);
        uvs.push_back(uv.Min() + uv.Size() * corner);
        colors.push_back(color);
    }
}

void WidgetGeometry::Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
}

}  // namespace engine
