#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

/// Records one channel from the system's capture device, for as long as it lives. Main thread only.
class Microphone {
public:
    /// What comes after `maxSamples` is left out. Throws when no device can be opened.
    Microphone(int rate, std::size_t maxSamples);
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    void SetPaused(bool paused);
    /// All that has been recorded so far.
    std::vector<std::int16_t> Samples() const;

private:
    /// Runs on the device's thread.
    static void Hear(void* microphone, std::uint8_t* bytes, int size);

    const std::size_t maxSamples_;
    std::uint32_t device_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
