#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Signal.h"

namespace engine {

/// Where the sounds go. A sound device pulls them from the mixer on a thread of its own, so that a long frame makes no
/// gap. Without one, each frame mixes as much as its unscaled time holds, and sounds run their course all the same.
/// They stand still while the application is paused. Main thread only.
class AudioOutput {
public:
    /// Asks for the system's sound device, which is opened by the first sound. When it cannot be, a warning says so.
    static void UseDevice();

    static void Play(std::shared_ptr<Voice> voice);

    /// Hears what each frame mixes while there is no device.
    static Connection Listen(std::function<void(std::span<const Vector2> frames)> listener);

private:
    AudioOutput();
    static AudioOutput& Instance();

    void OpenDevice();
    void CloseDevice();
    void FollowPause() const;
    void EndFrame();

    Mixer mixer_;
    bool wantsDevice_ = false;
    std::uint32_t device_ = 0;
    double owedFrames_ = 0;  ///< the fraction of a sample that the last frame left over
    std::vector<Vector2> mixed_;
    Signal<std::span<const Vector2>> onMixed_;
    std::vector<Connection> stages_;
};

}  // namespace engine
