/*
 * Finds a layer's number by its position among the names in the setting, which is read anew at
 * each call.
 */
#include "engine/core/objects/Layers.h"

#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"

namespace engine {

std::optional<int> LayerNamed(std::string_view name) {
    // Unnamed layers are empty entries, so an empty name would match the first of them.
    if (name.empty()) return std::nullopt;
    const std::string names = Settings::Text("layers", "Default,,,,Water,UI,,,Phy,Safety,Grass");
    for (int layer = 0; const std::string_view candidate : Split(names, ',')) {
        if (candidate == name) return layer;
        if (++layer == kLayerCount) break;
    }
    return std::nullopt;
}

}  // namespace engine
