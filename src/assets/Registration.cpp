#include "assets/Registration.h"

#include "assets/SceneLoader.h"

namespace orvane {

void RegisterAssets() {
    engine::ComponentType::Register<SceneLoader>();
}

}  // namespace orvane
