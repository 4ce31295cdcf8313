/*
 * Converts numbers and texts for scripts through helpers that answer an empty optional on failure,
 * which OrZero turns into a logged 0. It also draws random numbers and tests texts for number
 * characters.
 */
#include "util/MathUtil.h"

#include <cmath>
#include <limits>
#include <optional>

#include <utf8proc.h>

#include "app/logging/Logger.h"
#include "engine/core/values/Math.h"
#include "engine/core/values/Random.h"
#include "engine/core/values/Text.h"

namespace orvane {
namespace {

template <class Number, class Value>
Number OrZero(std::optional<Number> converted, std::string_view member, const Value& value) {
    // Logs the value as the caller passed it, before any rounding.
    if (!converted) Logger::LogError("{0}: cannot convert \"{1}\"", member, value);
    return converted.value_or(0);
}

std::optional<std::int64_t> ToInt64(double whole) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. The upper
    // bound is exclusive because 2^63 is one more than the largest int64, while -2^63 still fits.
    if (!(whole >= -0x1p63 && whole < 0x1p63)) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

std::optional<float> ToHundredths(std::optional<double> number) {
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return std::nullopt;
    // Narrowing comes first and can decide a near half: 2.675 becomes about 2.67499995 as a float
    // and gives 2.67, whereas the double times 100 would round to 268.
    const double narrowed = static_cast<float>(*number);
    return static_cast<float>(std::nearbyint(narrowed * 100) / 100);
}

bool IsNumberCharacter(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // Covers decimal digits, letter-like numbers such as Roman numeral signs, and others such as
    // fractions and superscripts.
    return category == UTF8PROC_CATEGORY_ND || category == UTF8PROC_CATEGORY_NL || category == UTF8PROC_CATEGORY_NO;
}

}  // namespace

int MathUtil::Int(double number) {
    return OrZero(engine::ToInt(std::nearbyint(number)), "Int", number);
}

int MathUtil::Int(std::string_view text) {
    return OrZero(engine::ParseInt(text), "Int", text);
}

std::int64_t MathUtil::Long(double number) {
    return OrZero(ToInt64(std::nearbyint(number)), "Long", number);
}

std::int64_t MathUtil::Long(std::string_view text) {
    return OrZero(engine::ParseInt64(text), "Long", text);
}

float MathUtil::Float(double number) {
    return OrZero(ToHundredths(number), "Float", number);
}

float MathUtil::Float(std::string_view text) {
    return OrZero(ToHundredths(engine::ParseDouble(text)), "Float", text);
}

int MathUtil::Random(int min, int max) {
    return engine::Random::Range(min, max);
}

float MathUtil::Random(float min, float max) {
    return engine::Random::Range(min, max);
}

bool MathUtil::IsNumeric(std::string_view text) {
    if (text.empty()) return false;
    while (!text.empty()) {
        // TakeCharacter shortens `text`, which ends the loop. Signs and points are not number
        // characters, so "-3" and "12.5" answer false.
        if (!IsNumberCharacter(engine::TakeCharacter(text))) return false;
    }
    return true;
}

}  // namespace orvane
