#include "engine/core/values/Format.h"

#include <cmath>

namespace engine {

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

}  // namespace engine

fmt::format_context::iterator fmt::formatter<engine::detail::PrintedFloat>::format(engine::detail::PrintedFloat number,
                                                                                   format_context& context) const {
    if (plain) return fmt::format_to(context.out(), "{}", engine::FloatText(number.value));
    return formatter<float>::format(number.value, context);
}
