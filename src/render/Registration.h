#pragma once

namespace orvane {

/// Makes the components of the visual effects known to levels, templates and scripts.
void RegisterRender();

}  // namespace orvane
