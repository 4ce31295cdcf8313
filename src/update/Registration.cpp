#include "update/Registration.h"

#include "engine/core/objects/ComponentType.h"
#include "update/AdjustDownloadURL.h"
#include "update/LoadingPanel.h"
#include "update/SplashPanel.h"
#include "update/firstrun/DownloadObbExample.h"

namespace orvane {

void RegisterUpdate() {
    engine::ComponentType::Register<AdjustDownloadURL, DownloadObbExample, LoadingPanel, SplashPanel>();
}

}  // namespace orvane
