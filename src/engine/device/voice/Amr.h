#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Narrow-band AMR files, the form of voice messages: one channel of 16-bit samples. Any thread.

namespace engine {

inline constexpr int kAmrRate = 8000;

/// A whole file at 12.2 kbit/s. The last 20 ms frame is filled up with silence.
std::string EncodeAmr(std::span<const std::int16_t> samples);

/// Throws when the bytes are no AMR file, or last longer than ten minutes. A last frame that is cut is left out.
std::vector<std::int16_t> DecodeAmr(std::string_view file);
/// The length of such a file, without decoding it.
float AmrSeconds(std::string_view file);

}  // namespace engine
