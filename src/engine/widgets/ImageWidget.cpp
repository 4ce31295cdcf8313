/*
 * Cuts a quad and its texture coordinates down to the filled part of the widget, so that a picture
 * made of several quads fills as one.
 */
#include "engine/widgets/ImageWidget.h"

namespace engine {

namespace {

Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void ImageWidget::AddFilled(WidgetGeometry& geometry, const Rect& area, const Rect& uv) const {
    if (!(area.width > 0 && area.height > 0)) return;
    const Rect whole = Area();
    // The cut is measured on the whole widget, not on this quad: 200 wide and filled to 0.25
    // towards the right, it loses 150 from its right side.
    const Vector2 hidden = whole.Size() * (1 - fillAmount_);
    Vector2 min = whole.Min();
    Vector2 max = whole.Max();
    switch (direction_) {
        case FillDirection::Right: max.x -= hidden.x; break;
        case FillDirection::Left: min.x += hidden.x; break;
        case FillDirection::Up: max.y -= hidden.y; break;
        case FillDirection::Down: min.y += hidden.y; break;
    }
    min = glm::max(min, area.Min());
    max = glm::min(max, area.Max());
    // Maps a point of the quad to its texture coordinate, so the cut picture keeps its scale. The
    // size check at the top keeps this from dividing by zero.
    const auto uvAt = [&](Vector2 point) { return uv.Min() + uv.Size() * (point - area.Min()) / area.Size(); };
    geometry.AddQuad(Between(min, max), Between(uvAt(min), uvAt(max)), FillColor());
}

}  // namespace engine
