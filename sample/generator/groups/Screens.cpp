/*
 * Paints the icons, frames and chat symbols of the screens into one sheet, writes the atlas that
 * names their areas, and paints the foil of the scratch card. Icons are built from figures on a
 * cell of 128 pixels through Icon, which puts a dark line around a part before it fills it.
 * Cells() lists the pictures with their names and borders, and WriteIcons() takes both the sheet
 * and the atlas text from that one list, so the two agree.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Group.h"
#include "Sketch.h"
#include "engine/core/values/Format.h"

namespace orvane::sample {
namespace {

constexpr int kCell = 128;
constexpr int kCellsInRow = 8;
constexpr Vector2 kMiddle{64, 64};
constexpr Color kOutline = Rgb(0x0B0E1C);

/// Lit from the upper left.
Ink Shaded(std::uint32_t light, std::uint32_t dark) {
    // The gradient lies across the cell, not the figure, so the light falls the same way on parts
    // in different places.
    return Ink::Linear({36, 108}, Rgb(light), {92, 20}, Rgb(dark));
}

// These inks have to stay above kGroup: objects at namespace scope in one source file are made in
// the order they are written, and the icons need them.
const Ink kSteel = Shaded(0xF4F8FF, 0x7686A8);
const Ink kGold = Shaded(0xFFF0B0, 0xC57F22);
const Ink kWood = Shaded(0xB9814E, 0x5E3820);
const Ink kPaper = Shaded(0xFFF6DC, 0xD3B582);
const Ink kRuby = Shaded(0xFF8A8A, 0xB01838);
const Ink kSapphire = Shaded(0x9BDCFF, 0x2450C4);

/// A picture in one cell, whose parts have a dark line around them.
class Icon {
public:
    // The line is the same figure grown by 2.5 pixels and painted first; the figure then covers
    // all but the rim. Later parts also paint their line over earlier ones, so parts go from back
    // to front.
    Icon& Part(const Figure& figure, const Ink& ink) {
        constexpr float kLine = 2.5F;
        // The bounds have to grow with the figure, by the line's width on each side, or they would
        // no longer enclose it.
        const Rect around{figure.bounds.x - kLine, figure.bounds.y - kLine, figure.bounds.width + 2 * kLine,
                          figure.bounds.height + 2 * kLine};
        // Taking 2.5 from the distance moves the edge outwards: a place 2 pixels outside the
        // figure gets -0.5 and counts as inside. Capturing by reference will do, since a Sketch
        // holds on to colours and not to figures.
        sketch_.Fill({around, [&](Vector2 place) { return figure.distance(place) - kLine; }}, kOutline);
        return Mark(figure, ink);
    }
    /// Without the line.
    Icon& Mark(const Figure& figure, const Ink& ink, float softness = 1) {
        sketch_.Fill(figure, ink, softness);
        return *this;
    }
    Icon& Gleam(Vector2 from, Vector2 to) { return Mark(Figure::Stroke(from, to, 5), Rgb(0xFFFFFF, 0.7F), 2); }

    // Not explicit, so that Cells() can list icons and plain sketches side by side. It returns a
    // copy, and the icon stays as it is.
    operator Sketch() const { return sketch_; }

private:
    Sketch sketch_{kCell, kCell};
};

// The corners alternate between the two radii, starting straight up and going clockwise. Five
// points give ten corners, 36 degrees apart.
Figure Star(Vector2 center, float outer, float inner, int points = 5) {
    std::vector<Vector2> corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const float angle = glm::radians(180.0F) * static_cast<float>(corner) / static_cast<float>(points);
        corners.push_back(center + Vector2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? outer : inner));
    }
    return Figure::Polygon(corners);
}

// The smaller distance wins: a place 3 outside one figure and 2 inside the other gets -2 and is
// inside. Part() then draws one line around the whole, with none across the seam. The figures are
// captured by value because the result outlives the arguments. The bounds are the whole cell, so
// this suits figures that lie within it.
Figure Joined(const Figure& one, const Figure& other) {
    return {{0, 0, kCell, kCell}, [=](Vector2 place) { return std::min(one.distance(place), other.distance(place)); }};
}

Icon Sword() {
    return Icon()
        .Part(Figure::Polygon({{40, 52}, {92, 106}, {112, 112}, {106, 92}, {52, 40}}), kSteel)
        .Mark(Figure::Stroke({50, 50}, {100, 100}, 2), Rgb(0x66759A))
        .Part(Figure::Stroke({24, 24}, {42, 42}, 10), kWood)
        .Part(Figure::Stroke({29, 61}, {61, 29}, 9), kGold)
        .Part(Figure::Circle({22, 22}, 8), kGold);
}

Icon Shield() {
    const Figure shape =
        Figure::Polygon({{64, 114}, {104, 102}, {102, 56}, {88, 32}, {64, 13}, {40, 32}, {26, 56}, {24, 102}});
    return Icon().Part(shape, kSapphire).Mark(shape.Outline(7), kGold).Part(Star({64, 68}, 24, 9, 4), kGold);
}

Icon Helm() {
    const Figure dome = Joined(Figure::Circle({64, 66}, 36), Figure::Box({28, 18, 72, 52}, 8));
    return Icon()
        .Part(Figure::Stroke({64, 102}, {84, 110}, 16), kRuby)
        .Part(dome, kSteel)
        .Mark(Figure::Box({38, 52, 52, 11}, 5), kOutline)
        .Mark(Figure::Box({58, 16, 12, 42}), kOutline)
        .Part(Figure::Box({27, 70, 74, 7}, 3), kGold);
}

Icon Bow() {
    // The polygon removes what is below the line x + y = 118 and leaves the upper right arc of the
    // ring. The string runs along x + y = 122, just above that cut, and comes first so that the
    // wood covers its ends.
    return Icon()
        .Mark(Figure::Stroke({22, 100}, {100, 22}, 2), Rgb(0xE8E2D0))
        .Part(Figure::Circle({40, 40}, 66).Outline(9).Without(Figure::Polygon({{-60, 178}, {178, -60}, {-60, -60}})),
              kWood)
        .Part(Figure::Stroke({30, 30}, {100, 100}, 4), kPaper)
        .Part(Figure::Polygon({{92, 106}, {114, 114}, {106, 92}}), kSteel)
        .Part(Figure::Polygon({{16, 30}, {28, 42}, {40, 40}, {42, 28}, {30, 16}, {28, 28}}), kRuby);
}

Icon Flask(const Ink& liquid) {
    // The liquid is a circle 5 pixels smaller than the glass, cut off at y = 64, which makes its
    // level surface.
    return Icon()
        .Part(Figure::Box({54, 96, 20, 18}, 4), kWood)
        .Part(Joined(Figure::Circle({64, 50}, 36), Figure::Box({52, 70, 24, 30})), Shaded(0xDDEBFA, 0x8FA5C8))
        .Mark(Figure::Circle({64, 50}, 31).Without(Figure::Box({0, 64, kCell, kCell})), liquid)
        .Part(Figure::Box({48, 95, 32, 6}, 3), kSteel)
        .Gleam({42, 50}, {48, 34});
}

Icon Gem() {
    return Icon()
        .Part(Figure::Polygon({{40, 104}, {88, 104}, {112, 76}, {64, 16}, {16, 76}}), Shaded(0x8CF5C0, 0x0E8A62))
        .Mark(Figure::Polygon({{44, 76}, {84, 76}, {64, 18}}), Rgb(0xFFFFFF, 0.25F))
        .Mark(Figure::Polygon({{44, 76}, {84, 76}, {64, 104}}), Rgb(0xFFFFFF, 0.5F))
        .Mark(Figure::Polygon({{17, 76}, {44, 76}, {40, 104}}), Rgb(0xFFFFFF, 0.35F))
        .Mark(Figure::Polygon({{84, 76}, {111, 76}, {88, 104}}), Rgb(0xFFFFFF, 0.2F));
}

Icon Ring() {
    return Icon()
        .Part(Figure::Circle({64, 52}, 36).Outline(11), kGold)
        .Part(Figure::Polygon({{52, 112}, {76, 112}, {86, 98}, {64, 76}, {42, 98}}), Shaded(0xF0C0FF, 0x6A20B8))
        .Gleam({54, 104}, {60, 104});
}

Icon Scroll() {
    Icon icon;
    icon.Part(Figure::Box({30, 24, 68, 80}), kPaper);
    for (const float y : {84.0F, 72.0F, 60.0F}) icon.Mark(Figure::Stroke({42, y}, {86, y}, 3), Rgb(0x8A6A40));
    // The rolls come after the sheet and its lines, so that they cover the sheet's upper and lower
    // edges.
    for (const float y : {22.0F, 106.0F}) icon.Part(Figure::Stroke({26, y}, {102, y}, 13), kPaper);
    return icon.Part(Figure::Circle({80, 43}, 8), kRuby);
}

Icon Key() {
    // The teeth, stem and ring are joined before the single Part(), or a dark line would cross the
    // key at each joint.
    const Figure bit = Joined(Figure::Stroke({28, 28}, {40, 16}, 9), Figure::Stroke({42, 42}, {52, 32}, 9));
    const Figure stem = Joined(Figure::Stroke({22, 22}, {70, 70}, 10), bit);
    return Icon().Part(Joined(stem, Figure::Circle({86, 86}, 26).Outline(11)), kGold);
}

Icon Apple() {
    return Icon()
        .Part(Figure::Stroke({63, 84}, {58, 108}, 6), kWood)
        .Part(Joined(Figure::Circle({52, 54}, 33), Figure::Circle({76, 54}, 33)), kRuby)
        .Part(Figure::Polygon({{68, 96}, {76, 110}, {96, 112}, {88, 97}}), Shaded(0xA8E878, 0x2A7A30))
        .Gleam({34, 60}, {42, 73});
}

Icon Coin() {
    return Icon()
        .Part(Figure::Circle(kMiddle, 50), kGold)
        .Mark(Figure::Circle(kMiddle, 40).Outline(4), Rgb(0xA86A18))
        .Mark(Star(kMiddle, 27, 10, 4), Rgb(0xA86A18));
}

/// Grey, so that a tint makes it gold, silver or bronze.
Icon Medal() {
    return Icon()
        .Part(Star(kMiddle, 60, 50, 14), Shaded(0xE4E4E4, 0x909090))
        .Mark(Figure::Circle(kMiddle, 42), Shaded(0xFFFFFF, 0xC8C8C8));
}

Icon Face() {
    return Icon()
        .Part(Figure::Circle(kMiddle, 56), Shaded(0xFFEC8A, 0xF0A020))
        .Mark(Figure::Stroke({45, 74}, {45, 84}, 13), kOutline)
        .Mark(Figure::Stroke({83, 74}, {83, 84}, 13), kOutline);
}

Figure LowerHalf(const Figure& figure) {
    // Keeps what is below y = 52. From a ring around {64, 62} this leaves the bottom arc, a smile;
    // the frown in Cells() is cut the other way, from a ring with its lower part removed.
    return figure.Without(Figure::Box({0, 52, kCell, kCell}));
}

Icon Heart() {
    const Figure lobes = Joined(Figure::Circle({40, 80}, 30), Figure::Circle({88, 80}, 30));
    const Figure tip = Figure::Polygon({{18, 60}, {64, 84}, {110, 60}, {64, 12}});
    return Icon().Part(Joined(lobes, tip), kRuby).Gleam({26, 84}, {36, 96});
}

/// These two are grey, to be tinted with a rarity's colour.
Sketch Slot() {
    const Figure shape = Figure::Box({2, 2, kCell - 4, kCell - 4}, 11);
    return Sketch(kCell, kCell)
        .Fill(shape, Ink::Radial(kMiddle, Rgb(0x8C8C8C), 84, Rgb(0x262626)))
        .Fill(shape.Outline(2), Rgb(0xE0E0E0));
}

Sketch Glow() {
    return Sketch(kCell, kCell).Fill(Figure::Circle(kMiddle, 30), engine::kWhite, 60);
}

Sketch Plate() {
    const Figure shape = Figure::Box({1, 1, kCell - 2, kCell - 2}, 9);
    return Sketch(kCell, kCell)
        .Fill(shape, Ink::Linear({0, 0}, Rgb(0x222A4C), {0, kCell}, Rgb(0x323D69)))
        .Fill(shape.Outline(1), Rgb(0x4C5888));
}

Sketch Highlight() {
    return Sketch(kCell, kCell).Fill(Figure::Box({1, 1, kCell - 2, kCell - 2}, 11).Outline(4), Rgb(0xFFE9A8));
}

struct Cell {
    const char* name;
    Sketch sketch;
    // The same on all four sides, in pixels, and 0 for a picture without a frame. It takes in the
    // rounded corners: the slot is inset by 2 with a corner radius of 11, so its curve ends 13
    // pixels in, within the border of 14. A larger radius needs a larger border.
    int border = 0;
};

/// The names of two digits are the chat's symbols.
std::vector<Cell> Cells() {
    // The order decides the place in the sheet, while the atlas goes by name, so entries can be
    // moved or added freely but names must not repeat. Face() returns a new icon each time, so a
    // mouth marked on one doesn't reach the next.
    return {
        {"Sword", Sword()},
        {"Shield", Shield()},
        {"Helm", Helm()},
        {"Bow", Bow()},
        {"Potion", Flask(kRuby)},
        {"Elixir", Flask(kSapphire)},
        {"Gem", Gem()},
        {"Ring", Ring()},
        {"Scroll", Scroll()},
        {"Key", Key()},
        {"Apple", Apple()},
        {"Coin", Coin()},
        {"Medal", Medal()},
        {"01", Face().Mark(LowerHalf(Figure::Circle({64, 62}, 34).Outline(8)), kOutline)},
        {"02", Face().Mark(LowerHalf(Figure::Circle({64, 54}, 32)), Rgb(0x6A1420))},
        {"03",
         Face().Mark(Figure::Circle({64, 20}, 30).Outline(8).Without(Figure::Box({0, -20, kCell, 52})), kOutline)},
        {"04", Heart()},
        {"05", Icon().Part(Star({64, 60}, 60, 28), kGold)},
        {"06", Sword()},
        {"Slot", Slot(), 14},
        {"Glow", Glow()},
        {"Plate", Plate(), 12},
        {"Highlight", Highlight(), 14},
    };
}

void WriteIcons(const Content& content) {
    const std::vector<Cell> cells = Cells();
    // Rounds up to whole rows: 23 cells give 22 / 8 + 1 = 3 rows, a height of 384.
    const int height = kCell * ((static_cast<int>(cells.size()) - 1) / kCellsInRow + 1);
    Sketch sheet(kCell * kCellsInRow, height);
    std::string sprites;
    for (int index = 0; const auto& [name, sketch, border] : cells) {
        const int x = index % kCellsInRow * kCell;
        const int fromTop = index / kCellsInRow * kCell;
        // The atlas counts from the top and the sketch from the bottom, so the row is flipped
        // here. The first cell has 0 in the atlas and is placed at y = 384 - 0 - 128 = 256.
        sheet.Place(sketch, x, height - fromTop - kCell);
        // The comma goes in front of each entry but the first, so none is left at the end, which
        // JSON doesn't allow. Doubled braces come out as single ones. The index moves on here,
        // after x and fromTop are worked out.
        sprites += engine::Format(R"({0}"{1}": {{"area": [{2}, {3}, {4}, {4}], "border": [{5}, {5}, {5}, {5}]}})",
                                  index++ == 0 ? "\n  " : ",\n  ", name, x, fromTop, kCell, border);
    }
    content.Write("ComAtlas/Pictures/Icons.png", sheet.Png());
    content.Write("ComAtlas/Icons.atlas",
                  R"({"texture": {"asset": "ComAtlas/Pictures/Icons"}, "sprites": {)" + sprites + "\n}}\n");
}

/// What the player rubs off the scratch card: brushed silver, stamped with stars.
Sketch Foil() {
    Sketch foil(480, 240);
    foil.Fill(Figure::Box({0, 0, 480, 240}, 10), Ink([](Vector2 place) {
                  // The sum of x and y makes the sheen run in diagonal bands, and the half added
                  // to half a sine keeps it between 0 and 1.
                  const float sheen = 0.5F + 0.5F * std::sin((place.x + place.y) / 62);
                  // A bump is 40 pixels wide and 1.3 high, which draws the noise out into level
                  // brush strokes. It repeats after 256 x 1.3 = 332 pixels in height, more than
                  // the 240 of the foil.
                  const float grain = Noise(place / Vector2(40, 1.3F));
                  return engine::Lerp(Rgb(0x8E98B4), Rgb(0xE6EBF7), sheen * 0.75F + grain * 0.25F);
              }));
    for (int row = 0; row < 5; ++row) {
        // Odd rows start one column later, and the step of two sets the stars like the dark fields
        // of a chessboard: x = 40, 120 and so on in one row, 80, 160 and so on in the next.
        for (int column = row % 2; column < 11; column += 2) {
            foil.Fill(Star(Vector2(40 + column * 40, 40 + row * 40), 13, 5, 4), Rgb(0x5A6488, 0.35F));
        }
    }
    return foil.Fill(Figure::Box({10, 10, 460, 220}, 5).Outline(2), Rgb(0x5A6488, 0.5F));
}

const Group kGroup([](const Content& content) {
    WriteIcons(content);
    content.Write("GUI/Pictures/Foil.png", Foil().Png());
});

}  // namespace
}  // namespace orvane::sample
