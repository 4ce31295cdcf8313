/*
 * Paints four PNG pictures from gradients, noise and plain shapes when the function in kGroup is
 * called with a content. Each painter fills shapes into a Sketch one over the other, so Backdrop
 * calls them from the far sky to the near forest. Coordinates are pixels with y growing upwards,
 * which is why each vertical gradient runs from a lower to an upper height. Noise with fixed seeds
 * gives the skylines and trees their shape, so a changed seed or scale gives another landscape.
 */
#include <cmath>
#include <utility>

#include "Group.h"
#include "Sketch.h"

namespace orvane::sample {
namespace {

constexpr float kWidth = 1280;
constexpr float kHeight = 720;
// The gate of the citadel takes its x from here, so the towers stand in front of the disc.
constexpr Vector2 kSun{905, 352};
constexpr Color kGold = Rgb(0xE9C478);

Ink Upwards(float from, Color lower, float to, Color upper) {
    return Ink::Linear({0, from}, lower, {0, to}, upper);
}

/// From 0 to 1, with sharp peaks. Each `seed` gives another range.
float Peaks(float x, float seed) {
    float height = 0;
    float weight = 0.55F;
    // The weights 0.55, 0.253, 0.116, 0.054 and 0.025 add up to just under 1, which keeps the sum
    // in range.
    for (int octave = 0; octave < 5; ++octave, x *= 2.1F, weight *= 0.46F) {
        // A crest stands where the noise crosses 0.5: a value of 0.5 gives 1, while 0.3 and 0.7
        // both give 0.6.
        height += weight * (1 - std::abs(2 * Noise({x, seed}) - 1));
    }
    return height;
}

/// All that lies below a skyline.
Figure Below(float top, std::function<float(float)> skyline) {
    // The value is negative under the skyline and positive above it. The rectangle ends at `top`,
    // so the skyline must not rise over that.
    return {{0, 0, kWidth, top}, [skyline = std::move(skyline)](Vector2 place) { return place.y - skyline(place.x); }};
}

void PaintSky(Sketch& sketch) {
    // The blue has the same RGB at both ends and only its alpha grows, so it sets in over the warm
    // light without an edge.
    sketch.Fill(Upwards(300, Rgb(0xFFD9A0), 520, Rgb(0xE9A99A)))
        .Fill(Upwards(430, Rgb(0x7F9CCB, 0), kHeight, Rgb(0x7F9CCB)))
        .Fill(Ink::Radial(kSun, Rgb(0xFFF2CC, 0.95F), 430, Rgb(0xFFE2AE, 0)))
        .Fill(Figure::Circle(kSun, 118), Rgb(0xFFFBEA), 6);

    // Noise stretched to 300 by 34 pixels makes long, flat streaks. Values under 0.55 stay clear,
    // and the last factor leaves a cloud half opaque at most.
    const Ink clouds([](Vector2 place) {
        const float streaks = Noise(place / Vector2(300, 34)) * 0.65F + Noise(place / Vector2(90, 13)) * 0.35F;
        return Rgb(0xFFEBD6, glm::smoothstep(0.55F, 0.85F, streaks) * glm::smoothstep(380.0F, 470.0F, place.y) * 0.5F);
    });
    // Below 380 the ramp over the height is 0, so nothing is lost by starting there.
    sketch.Fill(Figure::Box({0, 380, kWidth, kHeight}), clouds);
}

/// Its foot is lost in mist.
void PaintRange(Sketch& sketch, float foot, float height, float seed, Color mist, Color rock) {
    // Peaks stays below 1, so the skyline keeps under foot + height, the top that Below gets.
    const auto skyline = [=](float x) { return foot + height * Peaks(x / 330, seed); };
    sketch.Fill(Below(foot + height, skyline), Upwards(foot - 20, mist, foot + height * 0.8F, rock), 1.5F);
}

void PaintTower(Sketch& sketch, Vector2 foot, float width, float height, const Ink& stone) {
    const float top = foot.y + height;
    // Wider than the half width of the wall: a tower 34 wide reaches 17 to each side, its roof
    // about 24.5.
    const float eaves = width * 0.72F;
    // The extra pixel of height runs into the roof, so that no seam shows between the two.
    sketch.Fill(Figure::Box({foot.x - width / 2, foot.y, width, height + 1}), stone)
        .Fill(Figure::Polygon({{foot.x - eaves, top}, {foot.x + eaves, top}, {foot.x, top + width * 1.9F}}), stone)
        .Fill(Figure::Box({foot.x - 2, top - 22, 4, 11}, 2), Rgb(0xFFD98A));
}

void PaintCitadel(Sketch& sketch) {
    constexpr Vector2 kGate{kSun.x, 268};
    const Ink stone = Upwards(120, Rgb(0x7C7396), 330, Rgb(0x39375F));
    // Level for 95 pixels to both sides of the gate, then 190 lower by 330 pixels. Its highest
    // possible point is 268 + 34 - 6 = 296, under the 310 given to Below.
    const auto crag = [&](float x) {
        const float slope = glm::smoothstep(95.0F, 330.0F, std::abs(x - kGate.x));
        return kGate.y - 190 * slope + 34 * Peaks(x / 70, 40.5F) - 6;
    };
    sketch.Fill(Below(310, crag), stone, 1.5F).Fill(Figure::Box({kGate.x - 88, kGate.y, 176, 52}), stone);
    // The teeth are 7 wide with gaps of 5, and start 2 pixels inside the wall so that they join
    // it.
    for (float x = -88; x < 88; x += 12) sketch.Fill(Figure::Box({kGate.x + x, kGate.y + 50, 7, 9}), stone);

    // Distance from the gate, width and height.
    const glm::vec3 towers[] = {{-86, 22, 74}, {-44, 26, 112}, {0, 34, 148}, {40, 20, 100}, {84, 24, 82}};
    for (const glm::vec3& tower : towers) PaintTower(sketch, {kGate.x + tower.x, kGate.y}, tower.y, tower.z, stone);
}

void PaintForest(Sketch& sketch, float foot, float treeHeight, float seed, const Ink& ink) {
    const auto ground = [=](float x) { return foot + treeHeight * 1.3F * Noise({x / 420, seed}); };
    sketch.Fill(Below(foot + treeHeight * 1.3F, ground), ink, 1.5F);
    // With noise from 0 to 1 the step is at least 0.12 of the tree height, so the loop moves on.
    // Trees of 46 stand about 5.5 to 19.3 pixels apart.
    for (float x = 0; x < kWidth; x += treeHeight * (0.12F + 0.3F * Noise({x, seed}))) {
        const float height = treeHeight * (0.45F + 0.75F * Noise({x / 3, seed + 9}));
        // Each triangle is 0.42 of the height and the next starts at most 0.22 higher, so they
        // overlap. The lowest is sunk 4 pixels into the ground.
        for (const float tier : {0.0F, 0.22F, 0.44F, 0.64F}) {
            const float y = ground(x) - 4 + height * tier;
            const float reach = height * 0.24F * (1 - tier * 0.9F);
            sketch.Fill(Figure::Polygon({{x - reach, y}, {x + reach, y}, {x, y + height * 0.42F}}), ink);
        }
    }
}

// `span` is the reach of one wing: 12 puts the elbow 5.4 aside and 4.8 up, and the tip 12 aside
// and 3.6 up.
void PaintBird(Sketch& sketch, Vector2 at, float span) {
    for (const float side : {-span, span}) {
        const Vector2 elbow = at + Vector2(side * 0.45F, span * 0.4F);
        sketch.Fill(Figure::Stroke(at, elbow, 2), Rgb(0x4A4468))
            .Fill(Figure::Stroke(elbow, at + Vector2(side, span * 0.3F), 1.4F), Rgb(0x4A4468));
    }
}

/// A citadel at dawn. The sky is light where the versions stand in black, and the foreground dark behind the bar.
Sketch Backdrop() {
    Sketch sketch(kWidth, kHeight);
    PaintSky(sketch);
    PaintRange(sketch, 250, 150, 3.5F, Rgb(0xF6CBA6), Rgb(0xC69CAC));
    PaintRange(sketch, 185, 150, 11.5F, Rgb(0xDDAFA4), Rgb(0x8E7FA6));
    PaintCitadel(sketch);
    PaintForest(sketch, 120, 46, 21.5F, Upwards(90, Rgb(0x55587F), 230, Rgb(0x33395E)));
    PaintForest(sketch, 40, 84, 30.5F, Upwards(0, Rgb(0x0B1122), 230, Rgb(0x1B2441)));
    // Darkens the foot of all that is painted so far, so it has to follow the forests.
    sketch.Fill(Upwards(70, Rgb(0x0B1122, 0.85F), 170, Rgb(0x0B1122, 0)));
    for (const glm::vec3& bird : {glm::vec3(1062, 500, 12), {1098, 524, 9}, {1120, 488, 8}}) {
        PaintBird(sketch, bird, bird.z);
    }
    return sketch;
}

Sketch Bar() {
    // A radius of half the height makes the ends round.
    const Figure shape = Figure::Box({0, 0, 1000, 14}, 7);
    return Sketch(1000, 14)
        .Fill(shape, Ink::Linear({0, 0}, Rgb(0xD9822B), {1000, 0}, Rgb(0xFFE09A)))
        .Fill(shape, Upwards(5, Rgb(0xFFFFFF, 0), 14, Rgb(0xFFFFFF, 0.4F)));
}

Sketch Spark() {
    constexpr Vector2 kMiddle{40, 40};
    return Sketch(80, 80)
        .Fill(Figure::Circle(kMiddle, 16), Rgb(0xFFDD96, 0.7F), 40)
        .Fill(Figure::Polygon({{40, 20}, {48, 40}, {40, 60}, {32, 40}}), Rgb(0xFFFBEA));
}

constexpr int kCell = 96;
// Keeps 2 pixels clear on each side, so two plates in neighbouring cells stay 4 pixels apart.
constexpr Rect kInCell{2, 2, kCell - 4, kCell - 4};

Sketch Plate(Color lower, Color upper, Color rim, float radius) {
    const Figure shape = Figure::Box(kInCell, radius);
    return Sketch(kCell, kCell).Fill(shape, Upwards(0, lower, kCell, upper)).Fill(shape.Outline(2), rim);
}

Sketch Frame() {
    return Plate(Rgb(0x141A31), Rgb(0x283157), kGold, 14)
        .Fill(Figure::Box({9, 9, kCell - 18, kCell - 18}, 8).Outline(1), Rgb(0xE9C478, 0.3F));
}

Sketch Cross() {
    return Sketch(kCell, kCell)
        .Fill(Figure::Stroke({32, 32}, {64, 64}, 5), kGold)
        .Fill(Figure::Stroke({32, 64}, {64, 32}, 5), kGold);
}

/// White, and fading towards both ends.
Sketch Rule() {
    // Fully white from about x = 26 to 70, and clear within some 2 pixels of either end.
    return Sketch(kCell, kCell).Fill(Ink([](Vector2 place) {
        return Rgb(0xFFFFFF, engine::Clamp01(2 - 4 * std::abs(place.x / kCell - 0.5F) - 0.1F));
    }));
}

/// One cell for each sprite of "MAIN/StartUp.atlas", in its order.
Sketch Sprites() {
    const Sketch cells[] = {Frame(),
                            Plate(Rgb(0xD08F35), Rgb(0xF7D98F), Rgb(0xFFF0C4), 12),
                            Plate(Rgb(0x2B3459), Rgb(0x46527F), Rgb(0x8793BF), 12),
                            Plate(Rgb(0x070A16), Rgb(0x070A16), Rgb(0x8C7648), 11),
                            Cross(),
                            Rule(),
                            Sketch(kCell, kCell, engine::kWhite)};
    // The width follows from the number of cells: seven make a sheet of 672 by 96.
    Sketch sheet(kCell * static_cast<int>(std::size(cells)), kCell);
    // The exchange yields the old x and moves it on, so the cells land at 0, 96, 192 and so forth.
    for (int x = 0; const Sketch& cell : cells) sheet.Place(cell, std::exchange(x, x + kCell), 0);
    return sheet;
}

const Group kGroup([](const Content& content) {
    content.Write("MAIN/Pictures/Backdrop.png", Backdrop().Png());
    content.Write("MAIN/Pictures/Bar.png", Bar().Png());
    content.Write("MAIN/Pictures/Spark.png", Spark().Png());
    content.Write("MAIN/Pictures/StartUpSprites.png", Sprites().Png());
});

}  // namespace
}  // namespace orvane::sample
