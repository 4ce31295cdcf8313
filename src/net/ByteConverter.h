#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

namespace orvane {

/// Byte order, for integers and floating-point numbers alike. Any thread.
class ByteConverter {
public:
    template <class Number>
    static Number swapByteOrder(Number value) requires std::is_arithmetic_v<Number> {
        auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(value);
        std::ranges::reverse(bytes);
        return std::bit_cast<Number>(bytes);
    }

    /// Each of these converts both to that order and from it.
    template <class Number>
    static Number GetBigEndian(Number value) {
        return std::endian::native == std::endian::big ? value : swapByteOrder(value);
    }
    template <class Number>
    static Number GetLittleEndian(Number value) {
        return std::endian::native == std::endian::little ? value : swapByteOrder(value);
    }
};

/// A number's bytes as they lie in memory.
template <class Number>
std::string BytesOf(Number value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// The opposite; `bytes` must hold enough of them.
template <class Number>
Number NumberAt(const char* bytes) {
    Number value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace orvane
