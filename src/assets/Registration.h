#pragma once

namespace orvane {

/// Makes the components of this folder known.
void RegisterAssets();

}  // namespace orvane
