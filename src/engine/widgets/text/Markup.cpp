/*
 * Splits a text into characters with their colours by eating it from the front. At each position
 * ReadCharacters() first tries a tag, if markup is on, and otherwise takes one character. Open
 * colours lie on a stack whose top colours the next character.
 */
#include "engine/widgets/text/Markup.h"

#include "engine/core/values/Text.h"

namespace engine {

namespace {

constexpr std::string_view kEndTag = "[-]";

/// Takes a colour tag off the front of the text, if there is one.
std::optional<Color> TakeColorTag(std::string_view& text) {
    for (const std::size_t digits : {6, 8}) {
        // The length is checked first, so that the closing bracket's place exists: 7 for six
        // digits, 9 for eight.
        if (text.size() < digits + 2 || text[0] != '[' || text[digits + 1] != ']') continue;
        const std::optional<std::string> bytes = FromHex(text.substr(1, digits));
        if (!bytes) continue;
        text.remove_prefix(digits + 2);
        // Six digits fill three channels and leave the opacity at 1.
        Vector4 channels(1);
        for (int index = 0; const unsigned char byte : *bytes) channels[index++] = static_cast<float>(byte) / 255;
        return Color::FromVector(channels);
    }
    return std::nullopt;
}

/// Takes a tag of either kind, and answers whether there was one.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    if (text.starts_with(kEndTag)) {
        text.remove_prefix(kEndTag.size());
        // An end tag with no colour open is still taken out of the text.
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    const std::optional<Color> color = TakeColorTag(text);
    if (color) colors.push_back(*color);
    return color.has_value();
}

}  // namespace

std::vector<StyledCharacter> ReadCharacters(std::string_view text, Markup markup) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    int index = 0;
    while (!text.empty()) {
        const std::size_t before = text.size();
        if (markup == Markup::On && TakeTag(text, colors)) {
            // Tags are plain ASCII, so their bytes count as characters: "[FF8000]" moves the index
            // by 8.
            index += static_cast<int>(before - text.size());
            continue;
        }
        characters.push_back(
            {TakeCharacter(text), index++, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return characters;
}

}  // namespace engine
