#pragma once

namespace engine {

/// Makes the components of this folder known to levels, templates and scripts.
void RegisterParticles();

}  // namespace engine
