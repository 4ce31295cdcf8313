/*
 * Checks line breaking, measuring, shrinking and colour tags without a real font. Source text goes
 * through ReadCharacters, which takes out the tags, and then to Wrap or Shrink with a font whose
 * characters are as wide and high as the font size. Expected values can therefore be worked out by
 * hand: at size 10, a room of 50 holds five characters.
 */
#include <limits>

#include "engine/core/values/Text.h"
#include "engine/widgets/text/TextLayout.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Every character is a square, but for the combining acute accent.
class SquareFont : public FontMetrics {
public:
    // The accent takes no width and must stay with the letter before it, even when that letter
    // ends a full line.
    float Advance(char32_t character) const override { return character == U'\u0301' ? 0 : 1; }
    float Ascent() const override { return 1; }
    float LineHeight() const override { return 1; }
};

/// The lines, each followed by "|".
std::string Show(const TextLayout& layout) {
    std::string shown;
    for (const TextLayout::Line& line : layout.lines) {
        // The end is exclusive, and a line keeps the spaces and the line break that close it, so
        // they show up in the result.
        for (std::size_t index = line.begin; index < line.end; ++index) {
            AppendCharacter(shown, layout.glyphs[index].character.code);
        }
        shown += '|';
    }
    return shown;
}

TextLayout Wrap(std::string_view text, TextStyle style) {
    return TextLayout::Wrap(ReadCharacters(text, Markup::On), SquareFont(), style);
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // Spaces at a break need no room, so "ab cd " may hold six characters. A hyphen allows a break
    // after it inside a word but stays with a following number. A full stop may not begin a line
    // and an opening bracket may not end one, so a neighbour moves along. Longer words are cut,
    // and a final line break leaves an empty line.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "|"},
        {"ab cd ef", "ab cd |ef|"},
        {"abcde   f", "abcde   |f|"},
        {"a\n\nb\n", "a\n|\n|b\n||"},
        {"abcdefghijkl", "abcde|fghij|kl|"},
        {"ab-cdef", "ab-|cdef|"},
        {"ab -123", "ab |-123|"},
        {"一二三四五六七", "一二三四五|六七|"},
        {"一二三四五。六", "一二三四|五。六|"},
        {"一二三四「五」", "一二三四|「五」|"},
        {"一二三word", "一二三|word|"},
        {"abcde\u0301f", "abcde\u0301|f|"},
        {"[ff0000]abc[-]de", "abcde|"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Show(Wrap(text, {.fontSize = 10, .room = {50, kEndless}})), lines);
}

TEST(TextLayoutTest, MeasuresWithSpacingAndWithoutTheSpacesAtABreak) {
    const TextLayout layout = Wrap("abc  defg", {.fontSize = 10, .spacing = {2, 5}, .room = {70, kEndless}});
    // Spacing counts only between characters: "abc" is 3 * 10 + 2 * 2 = 34 and "defg" is 40 + 3 *
    // 2 = 46. The height is 2 * 10 + 5 = 25.
    EXPECT_EQ(layout.lines.at(0).width, 34);
    EXPECT_EQ(layout.size, Vector2(46, 25));
}

TEST(TextLayoutTest, LeavesOutTheLinesThatHaveNoRoom) {
    // A third line would need a height of 30, more than 25, so it drops out just as it does under
    // the limit of two lines.
    for (const TextStyle& style : {TextStyle{.fontSize = 10, .room = {20, 25}},
                                   TextStyle{.fontSize = 10, .room = {20, kEndless}, .maxLines = 2}}) {
        const TextLayout layout = Wrap("abcdef", style);
        EXPECT_EQ(Show(layout), "ab|cd|");
        EXPECT_FALSE(layout.fits);
    }
    // Even without any room, one character on one line remains.
    EXPECT_EQ(Show(Wrap("abc", {.fontSize = 10, .room = {0, 0}})), "a|");
}

TEST(TextLayoutTest, ShrinksToTheGreatestSizeThatFits) {
    const auto sizeIn = [](Vector2 room, int maxLines) {
        return TextLayout::Shrink(ReadCharacters("abcd efgh", Markup::Off), SquareFont(), {30, {}, room, maxLines})
            .fontSize;
    };
    EXPECT_EQ(sizeIn({270, 30}, 0), 30);
    // Two lines at 22 are 44 high, while 23 would need 46. Held to one line, nine characters at 11
    // take 99 of the 100.
    EXPECT_EQ(sizeIn({100, 45}, 0), 22);
    EXPECT_EQ(sizeIn({100, 45}, 1), 11);
    // The size never falls below 1, even where nothing fits.
    EXPECT_EQ(sizeIn({0, 0}, 0), 1);
}

TEST(TextLayoutTest, ColourTagsNestAndOtherBracketsAreText) {
    const std::vector<StyledCharacter> read = ReadCharacters("[FF0000]中[00ff0000]b[-]c[-][-]d", Markup::On);
    ASSERT_EQ(read.size(), 4U);
    EXPECT_EQ(read[0].color, kRed);
    EXPECT_EQ(read[1].color, Color({0, 1, 0, 0}));
    EXPECT_EQ(read[1].index, 19);
    // Closing the inner tag returns to the outer red. The second of the two later closings has
    // nothing left to close and is still taken out as a tag.
    EXPECT_EQ(read[2].color, kRed);
    EXPECT_FALSE(read[3].color);

    // A wrong number of digits, a digit that is not hexadecimal or a missing bracket leaves all
    // characters in the text.
    for (const std::string_view text : {"[", "[12345]", "[GGGGGG]", "[1234567]", "[ff0000"}) {
        EXPECT_EQ(ReadCharacters(text, Markup::On).size(), text.size()) << text;
    }
    EXPECT_EQ(ReadCharacters("[ff0000]", Markup::Off).size(), 8U);
}

}  // namespace
}  // namespace orvane::test
