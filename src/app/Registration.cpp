#include "app/Registration.h"

#include "app/Delay.h"
#include "app/Engine.h"
#include "app/GameConfig.h"
#include "app/Logger.h"
#include "engine/core/ComponentType.h"

namespace orvane {

void RegisterApp() {
    engine::ComponentType::Register<Delay, Engine, GameConfig, Logger>();
}

}  // namespace orvane
