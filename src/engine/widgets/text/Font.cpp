/*
 * Measures and draws characters with FreeType from a font file held in memory. Advance works in
 * unscaled font units and remembers its results, while Glyph renders at a pixel size and stores
 * the picture in the sheet. Both apply Printable before IsControl, as a tab would otherwise count
 * as a control character. After OnUnload there is no face, so widths are 0 and glyphs null.
 */
#include "engine/widgets/text/Font.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/content/SharedAssets.h"
#include "engine/core/Guard.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {

/// A tab shows as a space; the other control characters take no room.
char32_t Printable(char32_t character) {
    return character == U'\t' ? U' ' : character;
}

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200F) || character == 0xFEFF;
}

}  // namespace

struct Font::Face {
    // Frees the face too. This runs before the members are destroyed, so the bytes are still
    // there.
    ~Face() { FT_Done_FreeType(library); }

    /// A length of the font file as a share of the font size.
    float Share(long length) const { return static_cast<float>(length) / static_cast<float>(face->units_per_EM); }

    std::string bytes;  ///< read by the face for as long as it lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;
};

Font::Font(std::string bytes) : face_(std::make_unique<Face>()) {
    // The bytes move in before their address is taken, because moving a short string changes where
    // its data lies.
    face_->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(face_->bytes.data());
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Memory_Face(face_->library, data, static_cast<FT_Long>(face_->bytes.size()), 0, &face_->face) != 0 ||
        !FT_IS_SCALABLE(face_->face) || face_->face->units_per_EM == 0) {
        throw std::runtime_error("not a usable font");
    }
    ascent_ = face_->Share(face_->face->ascender);
    // The descender is negative below the baseline, so subtracting it adds its depth: 0.9 and -0.3
    // give 1.2.
    lineHeight_ = std::max(ascent_ - face_->Share(face_->face->descender), 1.0F);
}

Font::~Font() = default;

Ref<Asset> Font::Read(AssetFile& file) {
    return MakeAsset<Font>(std::move(file.bytes));
}

Ref<Font> Font::Default() {
    static Ref<Font> font;
    static bool damaged = false;
    if (font || damaged) return font;
    // A failure sets `damaged` and ends the attempts; when nothing is found without one, the next
    // call looks again.
    damaged = !Guard([] { font = SharedAssets::Find(Settings::Text("defaultFont", "Font/Font")).As<Font>(); });
    return font;
}

float Font::Advance(char32_t character) const {
    character = Printable(character);
    if (!face_ || IsControl(character)) return 0;
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        // A character that the font lacks has index 0 and gets the width of the missing glyph.
        // With 2048 units per em, an advance of 1024 becomes 0.5.
        FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = face_->Share(advance);
    }
    return entry->second;
}

const GlyphSheet::Glyph* Font::Glyph(char32_t character, int pixelSize) {
    character = Printable(character);
    if (!face_ || IsControl(character)) return nullptr;
    const std::uint64_t key = static_cast<std::uint64_t>(pixelSize) << 32U | character;
    if (const GlyphSheet::Glyph* known = sheet_.Find(key)) return known;

    if (std::exchange(face_->pixelSize, pixelSize) != pixelSize) FT_Set_Pixel_Sizes(face_->face, 0, pixelSize);
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Load_Char(face_->face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        // The blank entry is found next time, so a character that fails is not loaded again at
        // this size.
        return sheet_.Add(key, {});
    }
    const FT_GlyphSlotRec& slot = *face_->face->glyph;
    const glm::ivec2 size(slot.bitmap.width, slot.bitmap.rows);
    // The corner is the lower left one, relative to the baseline: a top of 10 with 14 rows puts it
    // at -4. The slot's buffer lasts only until the next load, but Add copies the pixels first.
    return sheet_.Add(key, {{slot.bitmap_left, slot.bitmap_top - size.y}, size, slot.bitmap.buffer, slot.bitmap.pitch});
}

void Font::OnUnload() {
    face_.reset();
    advances_.clear();
    sheet_ = {};
}

}  // namespace engine
