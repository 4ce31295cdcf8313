/*
 * Draws pictures from shapes and colours, and encodes them as PNG. A Figure pairs its bounds with
 * a signed distance, negative inside, which lets outlines and cuts be made by arithmetic; an Ink
 * gives a colour for each point. Fill turns the distance into soft coverage and blends the ink
 * over what is there. Noise is computed from integer hashes, so it needs no stored state.
 */
#include "Sketch.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/materials/Image.h"

namespace orvane::sample {
namespace {

using engine::Clamp01;

Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// How far along the way from `from` to `to` a point lies, from 0 to 1.
float ShareOfWay(Vector2 point, Vector2 from, Vector2 to) {
    return Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    return glm::distance(point, engine::Lerp(from, to, ShareOfWay(point, from, to)));
}

// Each edge that crosses the point's height to its right flips `inside`. For a square from (0, 0)
// to (4, 4) and the point (1, 2), only the edge at x = 4 does, so the answer is -1. There must be
// at least one corner.
float DistanceToPolygon(Vector2 point, const std::vector<Vector2>& corners) {
    float nearest = INFINITY;
    bool inside = false;
    Vector2 from = corners.back();
    for (const Vector2& to : corners) {
        nearest = std::min(nearest, DistanceToSegment(point, from, to));
        // Counts a corner shared by two edges only once, and leaves out level edges, for which the
        // division below would be by zero.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        if (spans && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

Color Over(Color top, Color bottom) {
    const float opacity = top.a + bottom.a * (1 - top.a);
    Color mixed = opacity > 0 ? engine::Lerp(bottom, top, top.a / opacity) : bottom;
    mixed.a = opacity;
    return mixed;
}

float LatticeValue(int x, int y, int period) {
    // `%` keeps the sign in C++, so the period is added once more: -1 with period 8 becomes 7. The
    // unsigned products may overflow; they wrap in the same way everywhere.
    const auto wrapped = [period](int value) { return static_cast<std::uint32_t>((value % period + period) % period); };
    std::uint32_t bits = wrapped(x) * 0x9E3779B1U ^ wrapped(y) * 0x85EBCA77U;
    bits = (bits ^ bits >> 15U) * 0xC2B2AE3DU;
    return static_cast<float>((bits ^ bits >> 13U) & 0xFFFFU) / 0xFFFF;
}

}  // namespace

Figure Figure::Circle(Vector2 center, float radius) {
    return Stroke(center, center, radius * 2);
}

// Works on the box shrunk by the corner radius, then takes the radius off again, which rounds the
// corners. The first term counts outside the shrunk box, the second inside it.
Figure Figure::Box(Rect box, float cornerRadius) {
    return {box, [=](Vector2 point) {
                const Vector2 half = box.Size() / 2.0F;
                const Vector2 beyond = glm::abs(point - box.Min() - half) - half + cornerRadius;
                return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) -
                       cornerRadius;
            }};
}

Figure Figure::Stroke(Vector2 from, Vector2 to, float width) {
    return {Between(glm::min(from, to) - width / 2, glm::max(from, to) + width / 2),
            [=](Vector2 point) { return DistanceToSegment(point, from, to) - width / 2; }};
}

// `at` throws if there are no corners, before the distance function could read one.
Figure Figure::Polygon(std::vector<Vector2> corners) {
    Vector2 min = corners.at(0);
    Vector2 max = min;
    for (const Vector2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {Between(min, max),
            [corners = std::move(corners)](Vector2 point) { return DistanceToPolygon(point, corners); }};
}

// The band lies within the shape's edge, so the bounds still hold. With width 2, distances of 0
// and -2 are its two edges, and -1 is its middle.
Figure Figure::Outline(float width) const {
    return {bounds,
            [width, whole = distance](Vector2 point) { return std::abs(whole(point) + width / 2) - width / 2; }};
}

Figure Figure::Without(const Figure& other) const {
    return {bounds,
            [kept = distance, cut = other.distance](Vector2 point) { return std::max(kept(point), -cut(point)); }};
}

Ink Ink::Linear(Vector2 from, Color first, Vector2 to, Color last) {
    return Ink([=](Vector2 point) { return engine::Lerp(first, last, ShareOfWay(point, from, to)); });
}

Ink Ink::Radial(Vector2 center, Color inner, float radius, Color outer) {
    return Ink([=](Vector2 point) { return engine::Lerp(inner, outer, glm::distance(point, center) / radius); });
}

// Blends the values at the cell's four corners. The smooth weights level off at cell borders, so
// no creases show there, and the pattern repeats after `period` cells.
float Noise(Vector2 place, int period) {
    const glm::ivec2 cell(glm::floor(place));
    const Vector2 weight = glm::smoothstep(0.0F, 1.0F, glm::fract(place));
    const auto row = [&](int y) {
        return engine::Lerp(LatticeValue(cell.x, y, period), LatticeValue(cell.x + 1, y, period), weight.x);
    };
    return engine::Lerp(row(cell.y), row(cell.y + 1), weight.y);
}

Sketch::Sketch(int width, int height, Color background)
    : width_(width), height_(height), colors_(static_cast<std::size_t>(width) * height, background) {}

// `softness` is the width of the edge's fade in pixels and must be above 0. With 1, a pixel whose
// centre is on the edge is half covered, and half a pixel further in it is fully covered.
Sketch& Sketch::Fill(const Figure& figure, const Ink& ink, float softness) {
    const glm::ivec2 min = glm::max(glm::ivec2(figure.bounds.Min() - softness), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(figure.bounds.Max() + softness) + 1, {width_, height_});
    for (int y = min.y; y < end.y; ++y) {
        for (int x = min.x; x < end.x; ++x) {
            const Vector2 point = Vector2(x, y) + 0.5F;
            const float coverage = glm::smoothstep(0.0F, 1.0F, 0.5F - figure.distance(point) / softness);
            if (coverage > 0) At(x, y) = Over(ink.at(point) * Color{1, 1, 1, coverage}, At(x, y));
        }
    }
    return *this;
}

// The distance is the same everywhere, so the picture's borders do not fade.
Sketch& Sketch::Fill(const Ink& ink) {
    return Fill({Between({0, 0}, {width_, height_}), [](Vector2) { return -1.0F; }}, ink);
}

// Parts outside this sketch are cut off: with x = -3, drawing starts at the other's column 3.
Sketch& Sketch::Place(const Sketch& other, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + other.height_, height_); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width_, width_); ++column) {
            At(column, row) = Over(other.At(column - x, row - y), At(column, row));
        }
    }
    return *this;
}

std::string Sketch::Png() const {
    engine::Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) image.At(x, y) = engine::Pixel::From(Bled(x, y));
    }
    return image.EncodePng();
}

// Reads the colours without changing them, so a hue spreads by one pixel only. The first visible
// neighbour in reading order gives it, and the pixel's alpha stays 0.
Color Sketch::Bled(int x, int y) const {
    if (At(x, y).a > 0) return At(x, y);
    // A clear pixel takes a neighbour's hue, or filtering would draw a dark seam along every edge.
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, height_); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, width_); ++column) {
            if (At(column, row).a > 0) return At(column, row) * Color{1, 1, 1, 0};
        }
    }
    return At(x, y);
}

}  // namespace orvane::sample
