#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/objects/Ref.h"
#include "engine/core/values/Math.h"

namespace engine {

class Texture;

/// The texture in which a font keeps the glyphs in use. When it is full it starts again empty, at twice the size up to
/// `kMaxSide`, and labels add what they still need. Main thread only.
class GlyphSheet {
public:
    static constexpr int kMaxSide = 2048;

    struct Glyph {
        Rect area;  ///< in pixels from the pen on the baseline
        Rect uv;
    };
    /// A glyph as the rasteriser gives it.
    struct Bitmap {
        glm::ivec2 corner;  ///< the bottom left one, from the pen
        glm::ivec2 size;
        const std::uint8_t* topRow;  ///< a byte of coverage for each pixel
        int pitch;                   ///< from one row to the next one down
    };

    const Glyph* Find(std::uint64_t key) const;
    /// Null when a single frame needs more glyphs than the largest sheet holds.
    const Glyph* Add(std::uint64_t key, const Bitmap& bitmap);

    /// Changes whenever the sheet starts again, which voids every glyph handed out before.
    std::uint32_t Generation() const { return generation_; }
    /// White, with the glyphs in its opacity; empty until there are some.
    const Ref<Texture>& Picture() const { return texture_; }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    bool StartAgain();

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    Ref<Texture> texture_;
    int side_ = 0;
    std::uint32_t generation_ = 0;
    std::int64_t lastEmptiedFrame_ = -1;
};

}  // namespace engine
