#pragma once

#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/Lighting.h"
#include "engine/graphics/gpu/Painter.h"

namespace engine {

/// Draws what the light sees of the camera's view, as `Quality` says. The maps are good until the next call. The
/// display must be open.
ShadowInputs DrawShadowMaps(const Camera& camera, const Light& light);

}  // namespace engine
