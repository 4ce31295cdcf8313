#pragma once

namespace engine {

/// Makes the graphics components and the kinds of pictures, shaders, materials, models and videos known.
void RegisterGraphics();

}  // namespace engine
