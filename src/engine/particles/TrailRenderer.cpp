/*
 * Records where the object has been, newest first, once each late frame, and drops points from the
 * old end by age and count. `Submit` and `WorldBounds` put the object's present position in front
 * of those points, so the ribbon reaches the object even between recorded points.
 */
#include "engine/particles/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame/Clock.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/particles/FacingShape.h"

namespace engine {

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{Owner().Position()};
    for (const Point& point : points_) bounds = bounds.Joined({point.position});
    // `size` spans the whole box, so this adds half the greater width on each side.
    bounds.size += std::max(std::abs(startWidth), std::abs(endWidth));
    return bounds;
}

void TrailRenderer::Submit(DrawList& list) {
    const std::vector<Vector3> way = Way();
    if (way.size() < 2) return;
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);

    FacingShape shape(mesh_, list);
    float covered = 0;
    for (std::size_t i = 0; i < way.size(); ++i) {
        // At either end the point stands in for its missing neighbour, so the direction there
        // comes from the one segment.
        const Vector3& before = way[i > 0 ? i - 1 : i];
        const Vector3& after = way[std::min(i + 1, way.size() - 1)];
        covered += glm::distance(before, way[i]);
        const float share = Clamp01(covered / length);
        shape.AddRibbonPoint(way[i], after - before, Lerp(startWidth, endWidth, share), share,
                             Lerp(startColor, endColor, share));
    }
    shape.Submit();
}

void TrailRenderer::OnDisable() {
    Clear();
    Renderer::OnDisable();
}

void TrailRenderer::OnLateFrame() {
    const Point here{Owner().Position(), Clock::Time()};
    if (!points_.empty() && points_.front().position == here.position) {
        // An object at rest renews its newest point, which therefore does not age while the older
        // ones run out.
        points_.front() = here;
    } else if (points_.empty() || !(glm::distance(points_.front().position, here.position) < spacing)) {
        points_.push_front(here);
    }
    const auto lasts = [&](const Point& point) { return here.leftAt - point.leftAt <= lifetime; };
    while (!points_.empty() && (points_.size() > kMostPoints || !lasts(points_.back()))) points_.pop_back();
}

std::vector<Vector3> TrailRenderer::Way() const {
    std::vector<Vector3> way{Owner().Position()};
    for (const Point& point : points_) {
        if (point.position != way.back()) way.push_back(point.position);
    }
    return way;
}

}  // namespace engine
