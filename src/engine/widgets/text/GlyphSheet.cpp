/*
 * Packs glyph pictures into one texture, on shelves stacked from the bottom up. Add asks Reserve
 * for a place; when there is none, StartAgain swaps in a blank texture, doubling its side up to
 * the limit. That is also how the first texture comes about. A fresh start forgets the glyphs
 * placed so far, so earlier pointers and uv no longer hold, and generation_ goes up to show it.
 */
#include "engine/widgets/text/GlyphSheet.h"

#include <algorithm>

#include "engine/core/frame/Clock.h"
#include "engine/graphics/materials/Texture.h"

namespace engine {

namespace {

constexpr int kFirstSide = 512;
/// Keeps a stretched glyph from blending in its neighbours.
constexpr int kGap = 1;
/// Glyphs whose heights round up to the same multiple of this share shelves.
constexpr int kShelfStep = 8;
constexpr Pixel kBlank{255, 255, 255, 0};

Image ImageOf(const GlyphSheet::Bitmap& bitmap) {
    Image image(bitmap.size.x, bitmap.size.y, kBlank);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // The image counts rows from the bottom and the bitmap from the top: of 3 rows, y = 0
        // reads row 2.
        const std::uint8_t* row = bitmap.topRow + static_cast<std::ptrdiff_t>(bitmap.size.y - 1 - y) * bitmap.pitch;
        for (int x = 0; x < bitmap.size.x; ++x) image.At(x, y).a = row[x];
    }
    return image;
}

}  // namespace

const GlyphSheet::Glyph* GlyphSheet::Find(std::uint64_t key) const {
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : &found->second;
}

const GlyphSheet::Glyph* GlyphSheet::Add(std::uint64_t key, const Bitmap& bitmap) {
    const bool drawable =
        std::min(bitmap.size.x, bitmap.size.y) > 0 && std::max(bitmap.size.x, bitmap.size.y) < kMaxSide / 2;
    // A blank entry takes no room in the texture, and Find returns it from then on.
    if (!drawable) return &glyphs_[key];

    std::optional<glm::ivec2> place = Reserve(bitmap.size + kGap);
    while (!place && StartAgain()) place = Reserve(bitmap.size + kGap);
    if (!place) return nullptr;

    texture_->SetPixels(place->x, place->y, ImageOf(bitmap));
    const Vector4 area(bitmap.corner, bitmap.size);
    const Vector4 uv = Vector4(*place, bitmap.size) / static_cast<float>(side_);
    return &(glyphs_[key] = {{area.x, area.y, area.z, area.w}, {uv.x, uv.y, uv.z, uv.w}});
}

std::optional<glm::ivec2> GlyphSheet::Reserve(glm::ivec2 size) {
    if (!texture_) return std::nullopt;
    // A glyph of 20 by 30 arrives as 21 by 31 with its gap, and 31 rounds up to a shelf height of
    // 32. On an empty sheet it lands at (1, 1), the shelf is used up to 22, and the next shelf
    // starts at 33.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.used + size.x <= side_;
    });
    if (shelf == shelves_.end()) {
        const int bottom = shelves_.empty() ? kGap : shelves_.back().bottom + shelves_.back().height;
        if (bottom + height > side_ || kGap + size.x > side_) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {bottom, height, kGap});
    }
    const glm::ivec2 place(shelf->used, shelf->bottom);
    shelf->used += size.x;
    return place;
}

bool GlyphSheet::StartAgain() {
    // At full size the sheet empties at most once a frame. This ends the loop in Add, and keeps
    // the glyphs of one frame from pushing each other out over and over.
    if (side_ == kMaxSide && lastEmptiedFrame_ == Clock::Frame()) return false;
    lastEmptiedFrame_ = Clock::Frame();
    side_ = std::clamp(side_ * 2, kFirstSide, kMaxSide);
    texture_ = MakeAsset<Texture>(Image(side_, side_, kBlank));
    glyphs_.clear();
    shelves_.clear();
    ++generation_;
    return true;
}

}  // namespace engine
