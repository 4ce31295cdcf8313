#include "engine/core/values/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <utf8proc.h>

namespace engine {
namespace {

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

/// Takes a character off the text, or else one bad byte.
std::optional<char32_t> TakeValid(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                     static_cast<utf8proc_ssize_t>(text.size()), &character);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? std::optional<char32_t>(character) : std::nullopt;
}

/// Asset paths, which are nearly always ASCII, pass through here on every request.
std::string ChangeCase(std::string_view text, char firstChanged, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
    std::string changed(text.begin(), std::ranges::find_if_not(text, IsAscii));
    for (char& letter : changed) {
        if (letter >= firstChanged && letter < firstChanged + 26) letter ^= 'a' ^ 'A';
    }
    for (text.remove_prefix(changed.size()); !text.empty();) {
        const char byte = text.front();
        if (const std::optional<char32_t> character = TakeValid(text)) {
            AppendCharacter(changed, change(static_cast<utf8proc_int32_t>(*character)));
        } else {
            changed += byte;
        }
    }
    return changed;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    return TakeValid(text).value_or(kReplacementCharacter);
}

void AppendCharacter(std::string& text, char32_t character) {
    auto code = static_cast<utf8proc_int32_t>(character);
    if (!utf8proc_codepoint_valid(code)) code = kReplacementCharacter;
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t length = utf8proc_encode_char(code, bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeValid(text);
    return count;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeValid(text)) return false;
    }
    return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, 'A', utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, 'a', utf8proc_toupper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || ToLower(a) == ToLower(b);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return ToLower(text).starts_with(ToLower(prefix));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view AfterLast(std::string_view text, char separator) {
    return text.substr(text.rfind(separator) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits;
    digits.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) digits += {kDigits[byte / 16], kDigits[byte % 16]};
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        unsigned char byte = 0;
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace engine
