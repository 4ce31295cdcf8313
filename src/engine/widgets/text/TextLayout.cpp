/*
 * Breaks a text into lines and finds the font size at which it fits. Wrap() calls AddLine() until
 * the text or the room runs out, and each call goes on where the glyphs end. The glyphs thus
 * mirror the beginning of the text, and a glyph's place equals its character's place in the span.
 * Shrink() repeats Wrap() at different sizes and goes by its `fits`.
 */
#include "engine/widgets/text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

/// Lets a text fit the rectangle that was measured from it, in spite of rounding.
constexpr float kTolerance = 0.01F;

constexpr std::u32string_view kOpeningMarks = U"([{‘“〈《「『【〔（［｛";
constexpr std::u32string_view kClosingMarks = U"!%),.:;?]}’”…、。〉》」』】〕！％），．：；？］｝～";

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\r' || character == U'\u3000';
}

/// Whether the character is of a script that is written without spaces.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

// The prohibitions come first and win over the reasons to break. As no break is allowed before a
// space, a run of spaces stays at the end of its line. "well-known" may break after its hyphen,
// but "10-20" may not.
bool MayBreak(char32_t before, char32_t after) {
    if (IsSpace(after) || kClosingMarks.find(after) != std::u32string_view::npos) return false;
    if (kOpeningMarks.find(before) != std::u32string_view::npos) return false;
    const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return IsSpace(before) || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

/// Adds the line that begins with the next character.
void AddLine(TextLayout& layout, std::span<const StyledCharacter> text, const FontMetrics& font,
             const TextStyle& style) {
    std::vector<TextLayout::Glyph>& glyphs = layout.glyphs;
    const std::size_t begin = glyphs.size();
    // Equal to `begin` as long as the line has no place to break.
    std::size_t lastBreak = begin;
    float pen = 0;
    float width = 0;
    float inkWidth = 0;
    float widthAtBreak = 0;
    for (std::size_t index = begin; index < text.size(); ++index) {
        const char32_t code = text[index].code;
        // The line feed belongs to the line that it ends, as a glyph without width.
        if (code == U'\n') {
            glyphs.push_back({text[index], width, 0});
            break;
        }
        if (index > begin && MayBreak(text[index - 1].code, code)) {
            lastBreak = index;
            widthAtBreak = inkWidth;
        }
        const float advance = font.Advance(code) * static_cast<float>(style.fontSize);
        // Spaces may hang over the edge, and characters that do not move the pen take no room.
        const bool tooWide = advance > 0 && !IsSpace(code) && pen + advance > style.room.x + kTolerance;
        if (tooWide && index > begin) {
            // Takes back the word that did not fit. With characters 10 wide and a room of 50, "abc
            // defg" fails at "e"; the line keeps "abc " with a width of 30, and the next begins at
            // "d".
            if (lastBreak > begin) glyphs.resize(lastBreak);
            width = lastBreak > begin ? widthAtBreak : inkWidth;
            break;
        }
        // The first character is taken even if too wide, or Wrap() would never get on. Only this
        // counts as not fitting; a word broken in the middle does not.
        if (tooWide) layout.fits = false;
        glyphs.push_back({text[index], pen, advance});
        if (advance <= 0) continue;
        width = pen + advance;
        if (!IsSpace(code)) inkWidth = width;
        pen = width + style.spacing.x;
    }
    // Spaces at the end count only as far as the room goes: with 45 of letters, 55 with the space
    // and a room of 50, the width is 50.
    layout.lines.push_back({begin, glyphs.size(), std::min(width, std::max(inkWidth, style.room.x))});
    layout.size.x = std::max(layout.size.x, layout.lines.back().width);
}

}  // namespace

TextLayout TextLayout::Wrap(std::span<const StyledCharacter> text, const FontMetrics& font, const TextStyle& style) {
    TextLayout layout;
    layout.fontSize = style.fontSize;
    layout.lineHeight = font.LineHeight() * static_cast<float>(style.fontSize);
    layout.linePitch = layout.lineHeight + style.spacing.y;

    for (int count = 0;; ++count) {
        const float top = layout.linePitch * static_cast<float>(count);
        // The space above and below the letters may stick out, so that a room as high as the font size holds a line.
        const bool hasRoom = top + static_cast<float>(style.fontSize) <= style.room.y + kTolerance &&
                             (style.maxLines <= 0 || count < style.maxLines);
        layout.fits &= hasRoom;
        if (!hasRoom && count > 0) break;
        const std::size_t begin = layout.glyphs.size();
        AddLine(layout, text, font, style);
        layout.size.y = top + layout.lineHeight;
        // A line feed at the very end opens one more, empty line. Comparing with `begin` keeps
        // that empty line from seeing the same line feed again, which would never end.
        const bool endsInLineFeed = layout.glyphs.size() > begin && layout.glyphs.back().character.code == U'\n';
        if (layout.glyphs.size() == text.size() && !endsInLineFeed) break;
    }
    return layout;
}

TextLayout TextLayout::Shrink(std::span<const StyledCharacter> text, const FontMetrics& font, TextStyle style) {
    TextLayout layout = Wrap(text, font, style);
    if (layout.fits) return layout;

    // Halves the range between a size taken to fit and one known not to. From 24, with 10 the
    // largest that fits, it tries 12, 6, 9, 10 and 11. If even 1 is too large, the result is laid
    // out at 1 and does not fit.
    int fitting = 1;
    int tooLarge = style.fontSize;
    while (tooLarge - fitting > 1) {
        style.fontSize = (fitting + tooLarge) / 2;
        (Wrap(text, font, style).fits ? fitting : tooLarge) = style.fontSize;
    }
    style.fontSize = fitting;
    // The last size tried may have been too large, so the text is laid out once more.
    return Wrap(text, font, style);
}

}  // namespace engine
