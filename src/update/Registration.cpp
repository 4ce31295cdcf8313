#include "update/Registration.h"

#include "engine/core/ComponentType.h"
#include "update/LoadingPanel.h"
#include "update/SplashPanel.h"

namespace orvane {

void RegisterUpdate() {
    engine::ComponentType::Register<LoadingPanel, SplashPanel>();
}

}  // namespace orvane
