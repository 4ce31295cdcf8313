#pragma once

namespace engine {

/// Lets content and scripts ask for the animation components by name, and makes assets of controller files.
void RegisterAnimation();

}  // namespace engine
