#pragma once

namespace orvane {

/// Makes every component class and asset kind of the engine and the framework known. It comes before the first load,
/// and touches no file or device.
void RegisterEverything();

}  // namespace orvane
