#pragma once

#include <cstdint>
#include <string_view>

namespace orvane {

/// Number conversions for the scripts. Halves round to the even neighbour, and texts are read as decimal. A value that
/// is no number, or too large, answers 0 with an error line. Any thread.
class MathUtil {
public:
    static int Int(double number);
    static int Int(std::string_view text);
    static std::int64_t Long(double number);
    static std::int64_t Long(std::string_view text);
    /// Rounded to 2 decimals.
    static float Float(double number);
    static float Float(std::string_view text);

    /// From `min` up to but excluding `max`.
    static int Random(int min, int max);
    /// From `min` to `max`, both included.
    static float Random(float min, float max);

    /// Whether the text is not empty and holds only number characters, of any script.
    static bool IsNumeric(std::string_view text);
};

}  // namespace orvane
