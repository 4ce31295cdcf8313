#pragma once

namespace engine {

/// Lets content and scripts ask for the colliders by name.
void RegisterPhysics();

}  // namespace engine
