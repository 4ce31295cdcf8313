/*
 * Makes the sound components known by type and ties two file extensions to the clip readers, as
 * opaque files that the packer need not search.
 */
#include "engine/audio/Registration.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/AssetKind.h"
#include "engine/core/objects/ComponentType.h"

namespace engine {

void RegisterAudio() {
    ComponentType::Register<AudioListener, AudioSource>();
    AssetKind::Register({".wav"}, AssetKind::Form::Opaque, &AudioClip::ReadWave);
    AssetKind::Register({".ogg"}, AssetKind::Form::Opaque, &AudioClip::ReadVorbis);
}

}  // namespace engine
