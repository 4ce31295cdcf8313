/*
 * Paints the pictures of the HUD: eleven 96-pixel cells in one row, a rim for the map and a ring.
 * The signs of the round buttons start from the finished plate that Medal() returns and add layers
 * to it, so the order of the Fill calls decides what covers what. Positions are pixels within a
 * cell, whose middle is (48, 48). Sprites() joins the cells into a sheet, and the function given
 * to Group writes the three PNG files.
 */
#include <utility>

#include "Group.h"
#include "Sketch.h"

namespace orvane::sample {
namespace {

constexpr int kCell = 96;
constexpr Vector2 kMiddle{48, 48};
constexpr Color kGold = Rgb(0xE9C478);
constexpr Color kNight = Rgb(0x1B2242);

Sketch Cell() {
    return {kCell, kCell};
}

// The gradient is tied to the cell, from y = 22 to y = 74, and not to a figure. Parts that are
// filled one after another therefore have the same shade where they meet.
Ink Gilt() {
    return Ink::Linear({0, 22}, Rgb(0xD9A04A), {0, 74}, Rgb(0xFFF0C4));
}

/// The plate of a round button, on which its sign is painted.
Sketch Medal() {
    const Figure disc = Figure::Circle(kMiddle, 43);
    // The shadow goes first, two pixels lower than the disc and with a softer edge, so that the
    // disc leaves just its rim in sight.
    return Cell()
        .Fill(Figure::Circle({48, 46}, 43), Rgb(0x070A16, 0.5F), 6)
        .Fill(disc, Ink::Linear({0, 0}, Rgb(0x141A31), {0, kCell}, Rgb(0x35406E)))
        .Fill(disc.Outline(2.5F), kGold);
}

Sketch Helmet() {
    return Medal()
        .Fill(Figure::Circle({48, 52}, 19), Gilt())
        .Fill(Figure::Polygon({{29, 52}, {29, 31}, {48, 22}, {67, 31}, {67, 52}}), Gilt())
        .Fill(Figure::Stroke({48, 68}, {48, 75}, 6), Gilt())
        .Fill(Figure::Stroke({37, 49}, {59, 49}, 6), kNight)
        .Fill(Figure::Stroke({48, 49}, {48, 22}, 6), kNight);
}

Sketch Bag() {
    return Medal()
        .Fill(Figure::Circle({48, 62}, 12).Outline(4), Gilt())
        .Fill(Figure::Box({26, 26, 44, 37}, 8), Gilt())
        .Fill(Figure::Stroke({26, 47}, {70, 47}, 3), kNight)
        .Fill(Figure::Box({42, 39, 12, 14}, 3), kNight)
        .Fill(Figure::Circle({48, 46}, 2.5F), kGold);
}

Sketch Crown() {
    return Medal()
        .Fill(Figure::Polygon({{29, 37}, {67, 37}, {73, 64}, {58, 52}, {48, 72}, {38, 52}, {23, 64}}), Gilt())
        .Fill(Figure::Box({29, 27, 38, 7}, 2), Gilt());
}

Sketch Coin() {
    return Medal()
        .Fill(Figure::Circle(kMiddle, 25), Gilt())
        .Fill(Figure::Circle(kMiddle, 20).Outline(2), kNight)
        .Fill(Figure::Polygon({{48, 36}, {57, 48}, {48, 60}, {39, 48}}), kNight);
}

Sketch Speech() {
    Sketch sketch = Medal();
    sketch.Fill(Figure::Box({24, 35, 48, 34}, 11), Gilt())
        .Fill(Figure::Polygon({{34, 37}, {31, 24}, {48, 37}}), Gilt());
    for (const float x : {36.0F, 48.0F, 60.0F}) sketch.Fill(Figure::Circle({x, 52}, 3.5F), kNight);
    return sketch;
}

Sketch Ticket() {
    // The box spans x from 22 to 74, so both circles are centred on its side edges and bite a half
    // circle out of each.
    const Figure notched =
        Figure::Box({22, 32, 52, 32}, 4).Without(Figure::Circle({22, 48}, 6)).Without(Figure::Circle({74, 48}, 6));
    const Figure star =
        Figure::Polygon({{48, 36}, {51, 45}, {60, 48}, {51, 51}, {48, 60}, {45, 51}, {36, 48}, {45, 45}});
    return Medal().Fill(notched, Gilt()).Fill(star, kNight);
}

Sketch Portcullis() {
    Sketch sketch = Medal();
    sketch.Fill(Figure::Circle({48, 51}, 23), Gilt())
        .Fill(Figure::Box({25, 26, 46, 25}), Gilt())
        .Fill(Figure::Stroke({48, 51}, {48, 30}, 32), kNight)
        .Fill(Figure::Box({32, 22, 32, 12}), kNight);
    for (const float x : {40.0F, 48.0F, 56.0F}) sketch.Fill(Figure::Stroke({x, 30}, {x, 67}, 2.5F), Gilt());
    for (const float y : {40.0F, 52.0F}) sketch.Fill(Figure::Stroke({31, y}, {65, y}, 2.5F), Gilt());
    return sketch;
}

Sketch TurningArrow() {
    // The box takes the upper right quarter out of the ring. The band lies 16 to 23 pixels from
    // the middle, so at the top it is centred on y = 67.5, where the arrowhead carries it on.
    return Medal()
        .Fill(Figure::Circle(kMiddle, 23).Outline(7).Without(Figure::Box({50, 48, 30, 30})), Gilt())
        .Fill(Figure::Polygon({{48, 56}, {64, 67}, {48, 79}}), Gilt());
}

Sketch Plate() {
    const Figure shape = Figure::Box({2, 2, kCell - 4, kCell - 4}, 14);
    return Cell().Fill(shape, Rgb(0x141A31, 0.84F)).Fill(shape.Outline(1.5F), Rgb(0xE9C478, 0.6F));
}

// These two are white, to be tinted.
Sketch Dot() {
    return Cell().Fill(Figure::Circle(kMiddle, 44), kNight, 6).Fill(Figure::Circle(kMiddle, 34), engine::kWhite, 6);
}

Sketch Arrow() {
    const Figure shape = Figure::Polygon({{48, 92}, {12, 8}, {48, 28}, {84, 8}});
    return Cell().Fill(shape, engine::kWhite, 5).Fill(shape.Outline(7), kNight, 5);
}

/// One cell for each sprite of "GUI/HudSkin.atlas", in its order.
Sketch Sprites() {
    // Cell n starts at x = 96n, so Coin() is at 288. A cell put in between moves those after it,
    // and the atlas must follow.
    const Sketch cells[] = {Helmet(),     Bag(),          Crown(), Coin(), Speech(), Ticket(),
                            Portcullis(), TurningArrow(), Plate(), Dot(),  Arrow()};
    Sketch sheet(kCell * static_cast<int>(std::size(cells)), kCell);
    // std::exchange gives Place the old x and moves x on by one cell.
    for (int x = 0; const Sketch& cell : cells) sheet.Place(cell, std::exchange(x, x + kCell), 0);
    return sheet;
}

Sketch Ring(int side, float width, Color color) {
    const float half = static_cast<float>(side) / 2;
    return Sketch(side, side).Fill(Figure::Circle({half, half}, half - 2).Outline(width), color);
}

const Group kGroup([](const Content& content) {
    content.Write("GUI/Pictures/HudSprites.png", Sprites().Png());
    // Outline lies inside the edge, so both rings end at the same radius of 86, and the gold
    // covers the outer 2.5 pixels of the dark 9.
    content.Write("GUI/Pictures/MapRim.png", Ring(176, 9, kNight).Place(Ring(176, 2.5F, kGold), 0, 0).Png());
    content.Write("Prefabs/Others/RingPicture.png", Ring(128, 12, Rgb(0xFFE9A0)).Png());
});

}  // namespace
}  // namespace orvane::sample
