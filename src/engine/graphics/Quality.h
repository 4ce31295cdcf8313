#pragma once

#include <string>
#include <vector>

namespace engine {

/// How the shadow map is laid over the view.
enum class ShadowFit {
    Close,   ///< as tightly as can be: sharper, but edges crawl as the camera moves
    Stable,  ///< at a fixed size, and in steps of whole pixels
};

/// What the picture may cost. A change holds from the next render on. Main thread only.
class Quality {
public:
    /// From the cheapest to the finest.
    static std::vector<std::string> LevelNames();
    static int Level();
    /// Sets all the values below, `shadowFit` excepted. A number beyond either end counts as that end.
    static void SetLevel(int level);

    /// With 0, light is worked out for each vertex and casts no shadows.
    static inline int pixelLightCount = 1;
    static inline ShadowFit shadowFit = ShadowFit::Stable;
    /// The view is cut into 2 or 4 stretches, the near ones shorter, each with a shadow map of its own; 0 leaves it
    /// whole.
    static inline int shadowCascades = 0;
    /// How far from the camera shadows are drawn.
    static inline float shadowDistance = 40;
    /// The side of the texture that holds the shadow maps, in pixels.
    static inline int shadowMapSize = 1024;
};

}  // namespace engine
