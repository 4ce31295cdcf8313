#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// UTF-8 texts, whatever the locale. A byte that is not valid UTF-8 counts as one character. Any thread.

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty; a bad byte gives `kReplacementCharacter`.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
std::size_t CountCharacters(std::string_view text);
bool IsValidUtf8(std::string_view text);
/// The text less a leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

/// Bad bytes stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

/// The text less the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The same for a longer separator, which must not be empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
/// Replaces every occurrence, from the left; an empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The text after the last separator, or all of it.
std::string_view AfterLast(std::string_view text, char separator);

/// A decimal number with an optional sign and white space around it; none for anything else, or when out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view digits);

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map from texts that can be searched with a `std::string_view`, without a copy.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace engine
