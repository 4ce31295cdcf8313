#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/values/Math.h"

namespace engine {

/// A character of a text that is no part of a tag.
struct StyledCharacter {
    char32_t code;
    int index;                   ///< its place in the text, in characters from 0, tags included
    std::optional<Color> color;  ///< none outside all tags
};

/// Whether square brackets in a text may be tags.
enum class Markup { Off, On };

/// The characters of a text. "[RRGGBB]" and "[RRGGBBAA]" begin a colour, and "[-]" goes back to the one before; any
/// other bracket is a character like the rest. Any thread.
std::vector<StyledCharacter> ReadCharacters(std::string_view text, Markup markup);

}  // namespace engine
