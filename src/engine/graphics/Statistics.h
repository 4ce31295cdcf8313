#pragma once

#include <cstdint>

namespace engine {

/// How many graphics assets are loaded, for finding leaks. Main thread only.
struct GraphicsCounts {
    /// Walks all live objects.
    static GraphicsCounts Live();

    int textures = 0;  ///< render textures included, idle ones of the pool too
    int borrowedTextures = 0;
    int shaders = 0;
    int materials = 0;
    int meshes = 0;

    friend bool operator==(const GraphicsCounts&, const GraphicsCounts&) = default;
};

/// What the device has been asked to do since the start. Main thread only.
struct DeviceWork {
    static DeviceWork& Total();

    std::int64_t drawCalls = 0;
    std::int64_t meshUploads = 0;
    std::int64_t textureUploads = 0;
};

}  // namespace engine
