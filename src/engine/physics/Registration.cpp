/*
 * Registers the box and mesh colliders with `ComponentType` in a single call.
 */
#include "engine/physics/Registration.h"

#include "engine/core/objects/ComponentType.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

void RegisterPhysics() {
    ComponentType::Register<BoxCollider, MeshCollider>();
}

}  // namespace engine
