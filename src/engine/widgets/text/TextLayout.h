#pragma once

#include <span>
#include <vector>

#include "engine/core/values/Math.h"
#include "engine/widgets/text/Markup.h"

namespace engine {

/// The measures of a typeface, as shares of its font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far the character moves the pen.
    virtual float Advance(char32_t character) const = 0;
    /// From the top of a line down to its baseline.
    virtual float Ascent() const = 0;
    virtual float LineHeight() const = 0;
};

/// What a text is laid out with, in UI units.
struct TextStyle {
    int fontSize = 24;
    Vector2 spacing;   ///< added between characters (x) and between lines (y)
    Vector2 room;      ///< the most that the text may take; infinite where there is no limit
    int maxLines = 0;  ///< 0 for any number
};

/// A text broken into lines: at line feeds, and where it is too wide at spaces, after hyphens and between Chinese
/// characters, though never before a closing or after an opening mark. A word wider than the room is broken anywhere.
struct TextLayout {
    struct Glyph {
        StyledCharacter character;
        float x;  ///< from the start of its line
        float advance;
    };
    struct Line {
        std::size_t begin;  ///< its first glyph
        std::size_t end;
        float width;  ///< without the spaces at which it was broken
    };

    /// The lines that fit the room, and the first one in any case.
    static TextLayout Wrap(std::span<const StyledCharacter> text, const FontMetrics& font, const TextStyle& style);
    /// The same with the greatest font size, up to the style's, at which all of the text fits.
    static TextLayout Shrink(std::span<const StyledCharacter> text, const FontMetrics& font, TextStyle style);

    std::vector<Glyph> glyphs;  ///< line feeds included
    std::vector<Line> lines;
    int fontSize = 0;
    float lineHeight = 0;
    float linePitch = 0;
    Vector2 size;
    bool fits = true;  ///< whether all of the text lies within the room
};

}  // namespace engine
