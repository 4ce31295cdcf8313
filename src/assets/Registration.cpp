/*
 * Hands three component types, two of them for sound, to the engine's registry together.
 */
#include "assets/Registration.h"

#include "assets/SceneLoader.h"
#include "assets/sound/AnimSound.h"
#include "assets/sound/FollowAudioSource.h"

namespace orvane {

void RegisterAssets() {
    engine::ComponentType::Register<AnimSound, FollowAudioSource, SceneLoader>();
}

}  // namespace orvane
