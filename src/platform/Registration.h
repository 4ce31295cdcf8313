#pragma once

namespace orvane {

/// Lets levels, templates and scripts ask for this folder's components by name.
void RegisterPlatform();

}  // namespace orvane
