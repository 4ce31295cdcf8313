#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/values/Math.h"

// A small painter. Places are pixels from the bottom left corner, as everywhere in the engine.

namespace orvane::sample {

using engine::Color;
using engine::Rect;
using engine::Vector2;

/// A colour from 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float opacity = 1) {
    const auto channel = [hex](unsigned shift) { return static_cast<float>(hex >> shift & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), opacity};
}

/// An area, known by how far a point lies outside it; inside, that is negative.
struct Figure {
    static Figure Circle(Vector2 center, float radius);
    static Figure Box(Rect box, float cornerRadius = 0);
    /// With round ends.
    static Figure Stroke(Vector2 from, Vector2 to, float width);
    static Figure Polygon(std::vector<Vector2> corners);

    /// A band of this width along the inside of the edge.
    Figure Outline(float width) const;
    Figure Without(const Figure& other) const;

    Rect bounds;
    std::function<float(Vector2)> distance;
};

/// A colour for every place.
struct Ink {
    Ink(Color color) : at([color](Vector2) { return color; }) {}
    explicit Ink(std::function<Color(Vector2)> at) : at(std::move(at)) {}

    static Ink Linear(Vector2 from, Color first, Vector2 to, Color last);
    static Ink Radial(Vector2 center, Color inner, float radius, Color outer);

    std::function<Color(Vector2)> at;
};

/// Smooth noise from 0 to 1, with one bump for each unit. It repeats every `period` units, so that it can tile.
float Noise(Vector2 place, int period = 256);

/// A picture that is painted in layers, with smooth edges.
class Sketch {
public:
    Sketch(int width, int height, Color background = engine::kTransparent);

    /// Paints over what is there. `softness` is the width of the edge, in pixels; a large one makes a glow or a shadow.
    Sketch& Fill(const Figure& figure, const Ink& ink, float softness = 1);
    /// Paints over all of it.
    Sketch& Fill(const Ink& ink);
    /// Paints another sketch over this one, with its bottom left corner at (x, y): the way to fill an atlas.
    Sketch& Place(const Sketch& other, int x, int y);

    std::string Png() const;

private:
    Color& At(int x, int y) { return colors_[static_cast<std::size_t>(y) * width_ + x]; }
    Color At(int x, int y) const { return colors_[static_cast<std::size_t>(y) * width_ + x]; }
    /// What a pixel is saved as.
    Color Bled(int x, int y) const;

    int width_;
    int height_;
    std::vector<Color> colors_;
};

}  // namespace orvane::sample
