#pragma once

#include "app/config/PlatformData.h"
#include "platform/sdk/SDKParent.h"

namespace orvane {

/// Picks the channel adapter of an edition. Main thread only.
class SDKFactory {
public:
    /// Adds the adapter to the object. An edition without a channel gets the running platform's base adapter.
    static engine::Ref<SDKParent> CreateSDKHelp(PlatformDataEnum platForm, engine::SceneObject& object);
};

}  // namespace orvane
