#pragma once

namespace engine {

/// Makes the components and asset kinds of the widget toolkit known to content and scripts.
void RegisterWidgets();

}  // namespace engine
