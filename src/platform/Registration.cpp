/*
 * Passes the three platform component types to the engine's component registry in a single call.
 */
#include "platform/Registration.h"

#include "engine/core/objects/ComponentType.h"
#include "platform/reports/LogHelp.h"
#include "platform/sdk/ExitPanel.h"
#include "platform/sdk/SDKHelper.h"

namespace orvane {

void RegisterPlatform() {
    engine::ComponentType::Register<ExitPanel, LogHelp, SDKHelper>();
}

}  // namespace orvane
