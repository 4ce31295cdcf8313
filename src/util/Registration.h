#pragma once

namespace orvane {

/// Makes the components of this folder known to content and scripts.
void RegisterUtil();

}  // namespace orvane
