/*
 * Resamples each voice to the output rate and adds them all into one stereo buffer. Steer leaves
 * the wanted gains and the loop flag in atomics, which AddTo reads once a call; the position and
 * the end flag come back the same way. The mutex guards only the list of voices. An ended voice is
 * skipped but stays listed until Sweep, so that Mix frees nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// The most that a gain changes from one frame to the next: all the way in 5 ms.
constexpr float kGlide = 200.0F / Mixer::kRate;
constexpr float kFullScale = 32768;

}  // namespace

Voice::Voice(std::shared_ptr<const Samples> samples, Vector2 gain, bool loop)
    : samples_(std::move(samples)), wantedLeft_(gain.x), wantedRight_(gain.y), loop_(loop), gain_(gain) {}

void Voice::Steer(Vector2 gain, bool loop) {
    wantedLeft_ = gain.x;
    wantedRight_ = gain.y;
    loop_ = loop;
}

Vector2 Voice::FrameAt(std::size_t frame) const {
    // With one channel both indices are 0, and both sides get the same value.
    const std::int16_t* values = &samples_->values[frame * samples_->channels];
    return Vector2(values[0], values[samples_->channels - 1]) / kFullScale;
}

void Voice::AddTo(std::span<Vector2> output) {
    const Vector2 wantedGain(wantedLeft_.load(), wantedRight_.load());
    const std::size_t count = samples_->FrameCount();
    const auto end = static_cast<double>(count);
    const bool loop = loop_ && count > 0;
    // Samples at 24000 frames a second advance by half a frame for each output frame, and the
    // values between are blended.
    const double step = static_cast<double>(samples_->rate) / Mixer::kRate;

    double position = position_;
    for (Vector2& mixed : output) {
        if (position >= end) break;
        const auto frame = static_cast<std::size_t>(position);
        // The last frame blends into the first in a loop and into itself otherwise, so nothing
        // past the end is read.
        const std::size_t next = frame + 1 < count ? frame + 1 : loop ? 0 : frame;
        gain_ += glm::clamp(wantedGain - gain_, -kGlide, kGlide);
        mixed += Lerp(FrameAt(frame), FrameAt(next), static_cast<float>(position - std::floor(position))) * gain_;
        position += step;
        // The remainder carries the fraction over the seam: of 100 frames, position 100.5 becomes
        // 0.5. It also holds when one step is longer than the whole clip.
        if (loop && position >= end) position = std::fmod(position, end);
    }
    position_ = position;
    // Samples without frames end here at once, even when looping.
    if (position >= end) ended_ = true;
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex_);
    voices_.push_back(std::move(voice));
}

void Mixer::Mix(std::span<Vector2> output) {
    std::ranges::fill(output, Vector2());
    const std::scoped_lock lock(mutex_);
    for (const std::shared_ptr<Voice>& voice : voices_) {
        if (!voice->HasEnded()) voice->AddTo(output);
    }
    // Limited only after the last voice, so that the sum may pass 1 on the way.
    for (Vector2& frame : output) frame = glm::clamp(frame, -1.0F, 1.0F);
}

void Mixer::Sweep() {
    const std::scoped_lock lock(mutex_);
    std::erase_if(voices_, [](const std::shared_ptr<Voice>& voice) { return voice->HasEnded(); });
}

}  // namespace engine
