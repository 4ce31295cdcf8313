/*
 * Paints a white four-pointed star over a glow that has faded out 22 pixels from the middle, and
 * hands Group the function that writes it as a PNG.
 */
#include "Group.h"
#include "Sketch.h"

namespace orvane::sample {
namespace {

/// Four white points in a glow.
Sketch Star() {
    constexpr Vector2 kMiddle{32, 32};
    const Figure points =
        Figure::Polygon({{32, 2}, {36, 28}, {62, 32}, {36, 36}, {32, 62}, {28, 36}, {2, 32}, {28, 28}});
    return Sketch(64, 64)
        .Fill(Ink::Radial(kMiddle, Rgb(0xFFFFFF, 0.6F), 22, Rgb(0xFFFFFF, 0)))
        .Fill(points, engine::kWhite, 2);
}

const Group kGroup([](const Content& content) { content.Write("Effect/Star.png", Star().Png()); });

}  // namespace
}  // namespace orvane::sample
