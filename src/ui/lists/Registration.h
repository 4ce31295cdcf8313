#pragma once

namespace orvane {

/// Makes the lists and the grid builders known to levels, templates and scripts.
void RegisterLists();

}  // namespace orvane
