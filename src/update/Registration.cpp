#include "update/Registration.h"

#include "engine/core/objects/ComponentType.h"
#include "update/downloads/AdjustDownloadURL.h"
#include "update/firstrun/DownloadObbExample.h"
#include "update/screens/LoadingPanel.h"
#include "update/screens/SplashPanel.h"

namespace orvane {

void RegisterUpdate() {
    engine::ComponentType::Register<AdjustDownloadURL, DownloadObbExample, LoadingPanel, SplashPanel>();
}

}  // namespace orvane
