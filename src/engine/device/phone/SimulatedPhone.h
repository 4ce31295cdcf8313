#pragma once

#include <vector>

#include "engine/device/DeviceObject.h"

namespace engine {

/// The classes of the simulated phone: the player with its activity, the analytics plug-in, the photo activity and
/// the iOS side. Each reads its settings when it is asked, so they may change during a run.
std::vector<DeviceHandle> MakeSimulatedPhone();

}  // namespace engine
