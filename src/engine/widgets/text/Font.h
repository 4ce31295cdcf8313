#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/content/AssetKind.h"
#include "engine/core/objects/Asset.h"
#include "engine/widgets/text/GlyphSheet.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

/// A typeface read from a TrueType file, whose glyphs are drawn into a texture as they are needed. Its measures do not
/// depend on the size in pixels, so a text breaks at the same places on every screen. Main thread only.
class Font final : public Asset, public FontMetrics {
public:
    /// Larger text is drawn at this size and stretched.
    static constexpr int kMaxPixelSize = 256;

    /// Throws when the bytes are no scalable font.
    explicit Font(std::string bytes);
    ~Font() override;
    static Ref<Asset> Read(AssetFile& file);

    /// The font of labels that name none: the asset at the path of the setting `defaultFont`. Empty while there is no
    /// such asset.
    static Ref<Font> Default();

    float Advance(char32_t character) const override;
    float Ascent() const override { return ascent_; }
    float LineHeight() const override { return lineHeight_; }

    /// The picture of a character at a font size in pixels; null when it has none or the sheet is overfull.
    const GlyphSheet::Glyph* Glyph(char32_t character, int pixelSize);
    GlyphSheet& Sheet() { return sheet_; }

private:
    struct Face;

    void OnUnload() override;

    std::unique_ptr<Face> face_;
    float ascent_ = 0;
    float lineHeight_ = 0;
    mutable std::unordered_map<char32_t, float> advances_;
    GlyphSheet sheet_;
};

}  // namespace engine
