#pragma once

namespace engine {

/// Makes the graphics components and the kinds of pictures, shaders, materials and models known.
void RegisterGraphics();

}  // namespace engine
