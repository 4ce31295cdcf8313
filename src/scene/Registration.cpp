#include "scene/Registration.h"

#include "engine/core/ComponentType.h"
#include "scene/Scene.h"

namespace orvane {

void RegisterScene() {
    engine::ComponentType::Register<Scene>();
}

}  // namespace orvane
