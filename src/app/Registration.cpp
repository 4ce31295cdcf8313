#include "app/Registration.h"

#include "app/Delay.h"
#include "app/Logger.h"
#include "engine/core/ComponentType.h"

namespace orvane {

void RegisterApp() {
    engine::ComponentType::Register<Delay, Logger>();
}

}  // namespace orvane
