#pragma once

namespace orvane {

/// Makes every component class, asset kind and script binding known. It comes once, before the first load,
/// and touches no file or device.
void RegisterEverything();

}  // namespace orvane
