#pragma once

namespace engine {

/// Lets content and scripts ask for particle systems, trails and the pieces of effects by name.
void RegisterParticles();

}  // namespace engine
