/*
 * Tells the script binder about audio: the roll-off enum, clips with their length, the listener as
 * a bare type, and sources that scripts can play, stop and ask for their state.
 */
#include "bindings/Bindings.h"
#include "engine/audio/AudioSource.h"
#include "engine/script/binding/Binder.h"

namespace orvane {

using namespace engine;

void BindAudio(Binder& lua) {
    lua.Enum<RollOff>("RollOff");

    lua.Class<AudioClip>("AudioClip").Property("length", &AudioClip::Length);

    lua.Class<AudioListener>("AudioListener");

    lua.Class<AudioSource>("AudioSource")
        .Fields()
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Property("time", &AudioSource::Time)
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::Stop>("Stop");
}

}  // namespace orvane
