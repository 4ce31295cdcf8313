#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// One bit for each layer.
using LayerMask = std::int32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = -1;

/// The mask of one layer; empty for a number that is no layer.
constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < kLayerCount ? static_cast<LayerMask>(1U << layer) : 0;
}

constexpr bool InMask(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

/// The number of a named layer. The setting `layers` names them in order, separated by commas; by default "Default"
/// is 0, "Water" 4, "UI" 5, "Phy" 8, "Safety" 9 and "Grass" 10.
std::optional<int> LayerNamed(std::string_view name);

}  // namespace engine
