#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <fmt/format.h>

namespace engine {

/// A float's usual text: up to 7 significant digits, whatever the locale.
std::string FloatText(float value);

namespace detail {

struct PrintedFloat {
    float value;
};

/// What is handed to fmt in a value's place.
template <class T>
auto Printed(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(value ? "True" : "False");
    } else if constexpr (std::is_same_v<T, float>) {
        return PrintedFloat{value};
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
        return std::string_view(value.native());
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string_view(value);
    } else {
        return value;
    }
}

}  // namespace detail

/// Fills the `{0}`, `{1}`... of a text. A bool prints as True or False, a float as `FloatText` unless its placeholder
/// says otherwise, an enumeration as its number. Without arguments the text is taken as it stands, braces included.
template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
    if constexpr (sizeof...(arguments) == 0) {
        return std::string(text);
    } else {
        return fmt::vformat(text, fmt::make_format_args(detail::Printed(arguments)...));
    }
}

}  // namespace engine

template <>
struct fmt::formatter<engine::detail::PrintedFloat> : fmt::formatter<float> {
    constexpr auto parse(format_parse_context& context) {
        plain = context.begin() == context.end() || *context.begin() == '}';
        return formatter<float>::parse(context);
    }
    format_context::iterator format(engine::detail::PrintedFloat number, format_context& context) const;

    bool plain = true;
};
