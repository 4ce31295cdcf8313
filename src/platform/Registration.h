#pragma once

namespace orvane {

/// Lets levels, templates and scripts ask for this subsystem's components by name.
void RegisterPlatform();

}  // namespace orvane
