#pragma once

namespace orvane {

/// Makes the components of this subsystem known.
void RegisterAssets();

}  // namespace orvane
