#pragma once

namespace orvane {

/// Makes the components of this subsystem known to content and scripts.
void RegisterUi();

}  // namespace orvane
