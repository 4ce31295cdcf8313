/*
 * Collects what SDL's capture thread delivers into one buffer, under a mutex since Samples copies
 * it from another thread. Recording starts in the constructor and ends in the destructor.
 */
#include "engine/device/voice/Microphone.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace engine {

Microphone::Microphone(int rate, std::size_t maxSamples) : maxSamples_(maxSamples) {
    SDL_AudioSpec format{};
    format.freq = rate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = 256;
    format.callback = &Hear;
    format.userdata = this;

    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    // device_ stays 0 when SDL did not start, so both failures end here. The reason is copied
    // before the shutdown, which could change SDL's error text.
    if (device_ == 0) {
        const std::string reason = SDL_GetError();
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the microphone: " + reason);
    }
    // SDL opens a device paused.
    SetPaused(false);
}

Microphone::~Microphone() {
    // No call of Hear runs after this, so the members it uses can go.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Microphone::SetPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

std::vector<std::int16_t> Microphone::Samples() const {
    const std::scoped_lock lock(mutex_);
    return samples_;
}

void Microphone::Hear(void* microphone, std::uint8_t* bytes, int size) {
    Microphone& self = *static_cast<Microphone*>(microphone);
    const auto* heard = reinterpret_cast<const std::int16_t*>(bytes);
    const std::scoped_lock lock(self.mutex_);
    const std::size_t count = std::min(size / sizeof(std::int16_t), self.maxSamples_ - self.samples_.size());
    self.samples_.insert(self.samples_.end(), heard, heard + count);
}

}  // namespace engine
