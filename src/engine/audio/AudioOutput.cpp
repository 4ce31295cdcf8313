/*
 * Mixes the playing voices, either for an SDL device or, while none is open, by the game's own
 * frames. With a device, SDL calls `FillDeviceBuffer` on its audio thread, and the main thread
 * only adds voices and steers. Without one, `EndFrame` mixes what the frame's time calls for and
 * passes it to the listeners.
 */
#include "engine/audio/AudioOutput.h"

#include <cmath>
#include <utility>

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"

namespace engine {
namespace {

/// About 21 ms.
constexpr Uint16 kDeviceBufferFrames = 1024;

void FillDeviceBuffer(void* mixer, Uint8* buffer, int size) {
    // SDL gives the size in bytes: 8192 bytes are 1024 stereo frames of two floats.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vector2*>(buffer), size / sizeof(Vector2)});
}

}  // namespace

AudioOutput::AudioOutput() {
    stages_.push_back(FrameLoop::At(Stage::Input, [this] { FollowPause(); }));
    stages_.push_back(FrameLoop::At(Stage::Present, [this] { EndFrame(); }));
    stages_.push_back(FrameLoop::At(Stage::Shutdown, [this] { CloseDevice(); }));
}

AudioOutput& AudioOutput::Instance() {
    static AudioOutput output;
    return output;
}

void AudioOutput::UseDevice() {
    // Only a wish, which the next `Play` fulfils; with a device open there is nothing to wish for.
    Instance().wantsDevice_ = Instance().device_ == 0;
}

void AudioOutput::Play(std::shared_ptr<Voice> voice) {
    AudioOutput& output = Instance();
    output.mixer_.Add(std::move(voice));
    // The wish is cleared before the attempt, so a device that fails to open is not tried again at
    // each sound.
    if (std::exchange(output.wantsDevice_, false)) output.OpenDevice();
}

Connection AudioOutput::Listen(std::function<void(std::span<const Vector2>)> listener) {
    return Instance().onMixed_.Connect(std::move(listener));
}

void AudioOutput::OpenDevice() {
    SDL_AudioSpec format{};
    format.freq = Mixer::kRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kDeviceBufferFrames;
    format.callback = &FillDeviceBuffer;
    format.userdata = &mixer_;

    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused; this starts it unless the application is paused.
    if (device_ != 0) return FollowPause();
    // The error is read before the subsystem is shut down. `device_` stays 0, so `EndFrame` goes
    // on mixing.
    Log::Warning("there will be no sound: {0}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::CloseDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(std::exchange(device_, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::FollowPause() const {
    if (device_ == 0) return;
    // A device that was unplugged reports that it has stopped, and goes on pulling samples into nothing.
    const bool paused = SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED;
    // Called only on a difference; 0 lets the device run and 1 pauses it.
    if (paused != Application::IsPaused()) SDL_PauseAudioDevice(device_, paused ? 0 : 1);
}

void AudioOutput::EndFrame() {
    AudioSource::SteerAll();
    if (device_ == 0) {
        double frames = 0;
        // The fraction is carried over: of 800.4 frames owed, 800 are mixed now and 0.4 waits, so
        // rounding does not add up to a drift.
        owedFrames_ = std::modf(owedFrames_ + double{Clock::UnscaledDelta()} * Mixer::kRate, &frames);
        mixed_.resize(static_cast<std::size_t>(frames));
        mixer_.Mix(mixed_);
        onMixed_.Emit(mixed_);
    }
    mixer_.Sweep();
}

}  // namespace engine
