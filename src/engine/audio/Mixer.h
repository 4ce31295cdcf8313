#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/values/Math.h"

namespace engine {

/// One playing of a sound. The main thread steers it while the mixer's thread plays it.
class Voice {
public:
    /// A gain is the factor of the left and of the right output.
    Voice(std::shared_ptr<const Samples> samples, Vector2 gain, bool loop);

    /// The gain glides to its new value within a few milliseconds, since a jump would click.
    void Steer(Vector2 gain, bool loop);
    void Stop() { ended_ = true; }

    bool HasEnded() const { return ended_; }
    /// How far it has come in its samples, in seconds.
    float Time() const { return static_cast<float>(position_ / samples_->rate); }

private:
    friend class Mixer;

    void AddTo(std::span<Vector2> output);
    Vector2 FrameAt(std::size_t frame) const;

    const std::shared_ptr<const Samples> samples_;
    std::atomic<float> wantedLeft_;
    std::atomic<float> wantedRight_;
    std::atomic<bool> loop_;
    std::atomic<bool> ended_ = false;
    std::atomic<double> position_ = 0;  ///< in frames of the samples
    Vector2 gain_;                      ///< the mixer's alone
};

/// Adds voices up to one stereo signal. Any thread.
class Mixer {
public:
    /// Frames a second of the output.
    static constexpr int kRate = 48000;

    /// Plays a voice until it ends.
    void Add(std::shared_ptr<Voice> voice);
    /// Fills `output` with the next frames: left and right, each from -1 to 1. It neither allocates nor frees.
    void Mix(std::span<Vector2> output);
    /// Lets go of the voices that have ended.
    void Sweep();

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace engine
