#pragma once

#include <deque>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Draws a ribbon along the way that its object has lately come, turned to each camera. It follows game time, and its
/// widths are world units whatever the object's scale. The texture runs from the object (0) to the tail (1).
class TrailRenderer final : public Renderer {
public:
    /// A longer trail loses its oldest points.
    static constexpr std::size_t kMostPoints = 1024;

    template <class Field>
    static void ListFields(Field& field) {
        Renderer::ListFields(field);
        field("lifetime", &TrailRenderer::lifetime);
        field("spacing", &TrailRenderer::spacing);
        field("startWidth", &TrailRenderer::startWidth);
        field("endWidth", &TrailRenderer::endWidth);
        field("startColor", &TrailRenderer::startColor);
        field("endColor", &TrailRenderer::endColor);
    }

    /// Forgets the way so far, as is wanted after a leap. Disabling the trail does the same.
    void Clear() { points_.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// The seconds for which a point of the way is drawn.
    float lifetime = 1;
    /// How far the object must move to leave another point.
    float spacing = 0.1F;

    // The start is at the object, the end at the tail.
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;

private:
    struct Point {
        Vector3 position;
        double leftAt = 0;  ///< the game time at which the object was last there
    };

    void OnDisable() override;
    void OnLateFrame() override;
    /// From the object to the tail, with no place twice in a row.
    std::vector<Vector3> Way() const;

    std::deque<Point> points_;  ///< the newest first
    Ref<Mesh> mesh_;
};

}  // namespace engine
