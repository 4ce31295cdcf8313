#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The 32-bit numbers of the framework's own file layouts.

namespace orvane {

inline constexpr std::size_t kInt32Size = 4;

inline std::string Int32Bytes(std::int32_t value) {
    std::string bytes;
    for (std::size_t i = 0; i < kInt32Size; ++i) bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> 8 * i);
    return bytes;
}

/// The number in the first four bytes; missing ones count as zero.
inline std::int32_t Int32From(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < kInt32Size && i < bytes.size(); ++i) {
        value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace orvane
