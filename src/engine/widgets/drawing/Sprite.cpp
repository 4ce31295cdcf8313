/*
 * Draws an atlas sprite as three rows of three cells, whose outer slices keep the border's size
 * while the middle stretches. Fill looks the sprite up, Slice computes the cuts along one axis for
 * widget and picture together, and Cell turns a column and a row of cuts into a rectangle. Without
 * a sprite or a picture Fill adds nothing and notes that in filled_.
 */
#include "engine/widgets/drawing/Sprite.h"

#include <array>

#include "engine/graphics/materials/Texture.h"

namespace engine {

namespace {

/// A stretch along one axis.
struct Span {
    float start;
    float length;
};

/// Where the three slices along one axis begin and end, in the widget and in the picture's pixels.
struct Slices {
    std::array<float, 4> shown;
    std::array<float, 4> source;
};

Slices Slice(Span shown, Span source, float lowBorder, float highBorder) {
    const float borders = lowBorder + highBorder;
    // Borders that do not fit shrink alike: 10 and 30 on a length of 20 give 0.5, so they show as
    // 5 and 15 with no middle. Two borders of 0 never reach the division on a length of 0 or more.
    const float squeeze = borders > shown.length ? shown.length / borders : 1;
    const float shownEnd = shown.start + shown.length;
    const float sourceEnd = source.start + source.length;
    // An edge that is stretched would blend in the pixels of the neighbouring sprite.
    const float inset = shown.length == source.length ? 0 : 0.5F;
    // With borders of 0 on a stretched sprite the outer slices have no width, and the middle reads
    // from half a pixel inside the area.
    return {
        {shown.start, shown.start + lowBorder * squeeze, shownEnd - highBorder * squeeze, shownEnd},
        {source.start, source.start + std::max(lowBorder, inset), sourceEnd - std::max(highBorder, inset), sourceEnd}};
}

// A unit of 1 leaves widget coordinates as they are; the picture's size turns pixels into texture
// coordinates from 0 to 1.
Rect Cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row, Vector2 unit) {
    return {xs.at(column) / unit.x, ys.at(row) / unit.y, (xs.at(column + 1) - xs.at(column)) / unit.x,
            (ys.at(row + 1) - ys.at(row)) / unit.y};
}

}  // namespace

const AtlasSprite* Sprite::Source() const {
    return atlas_ ? atlas_->Find(spriteName_) : nullptr;
}

void Sprite::UseSourceSize() {
    if (const AtlasSprite* source = Source())
        SetSize(SaturateToInt(source->area.width), SaturateToInt(source->area.height));
}

Widget::Look Sprite::Fill(WidgetGeometry& geometry) {
    const AtlasSprite* source = Source();
    const Ref<Texture> picture = source ? atlas_->Picture() : nullptr;
    filled_ = static_cast<bool>(picture);
    if (!filled_) return {};

    const Rect area = Area();
    const Vector4 border = sliced_ ? source->border : Vector4();
    // Atlas areas count from the top, texture coordinates from the bottom: in a picture 256 high,
    // an area at y 32 with height 64 starts at 256 - 96 = 160.
    const float bottom = picture->Size().y - source->area.Max().y;
    const Slices across = Slice({area.x, area.width}, {source->area.x, source->area.width}, border.x, border.z);
    const Slices up = Slice({area.y, area.height}, {bottom, source->area.height}, border.y, border.w);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddFilled(geometry, Cell(across.shown, up.shown, column, row, Vector2(1)),
                      Cell(across.source, up.source, column, row, picture->Size()));
        }
    }
    return {.material = atlas_->SharedMaterial()};
}

}  // namespace engine
