#include "engine/physics/Registration.h"

#include "engine/core/ComponentType.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

void RegisterPhysics() {
    ComponentType::Register<BoxCollider>();
}

}  // namespace engine
