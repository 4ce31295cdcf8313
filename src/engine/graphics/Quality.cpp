/*
 * Holds a fixed table of presets and copies the chosen one into the public settings. Those can
 * also be changed singly, and the level number does not follow.
 */
#include "engine/graphics/Quality.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

struct Preset {
    std::string_view name;
    int pixelLightCount;
    int shadowCascades;
    float shadowDistance;
    int shadowMapSize;
};

constexpr auto kLevels = std::to_array<Preset>({
    {"Fastest", 0, 0, 20, 512},
    {"Balanced", 1, 0, 40, 1024},
    {"Detailed", 1, 2, 70, 2048},
    {"Finest", 1, 4, 150, 2048},
});

// Row 1 equals the initial values in the header, so the two agree before `SetLevel` is first
// called; change them together.
int currentLevel = 1;

}  // namespace

std::vector<std::string> Quality::LevelNames() {
    std::vector<std::string> names;
    names.reserve(kLevels.size());
    for (const Preset& level : kLevels) names.emplace_back(level.name);
    return names;
}

int Quality::Level() {
    return currentLevel;
}

void Quality::SetLevel(int level) {
    // With four presets, -1 becomes 0 and 9 becomes 3, which keeps the index below valid.
    currentLevel = std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1);
    const Preset& preset = kLevels[currentLevel];
    pixelLightCount = preset.pixelLightCount;
    shadowCascades = preset.shadowCascades;
    shadowDistance = preset.shadowDistance;
    shadowMapSize = preset.shadowMapSize;
}

}  // namespace engine
