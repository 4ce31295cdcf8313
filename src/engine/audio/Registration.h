#pragma once

namespace engine {

/// Lets content and scripts ask for the sound components by name, and makes assets of sound files.
void RegisterAudio();

}  // namespace engine
