#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/core/values/Math.h"

namespace orvane::test {

/// A stretch of the mixed output.
struct Recording {
    /// The largest sample of the left and of the right side.
    engine::Vector2 Peak() const;
    /// The frequency of a single tone on the left side, by its rises through zero.
    float Pitch() const;

    std::vector<engine::Vector2> frames;
};

/// Keeps what the engine mixes, for as long as it lives.
class Recorder {
public:
    Recorder();

    /// What has been mixed since the last call.
    Recording Take();

private:
    Recording recording_;
    engine::Connection listening_;
};

/// A sine wave on one channel, at half of full scale.
engine::Samples Tone(float hertz, float seconds, int rate = 8000);

/// The bytes of a 16-bit WAV file.
std::string WaveFile(const engine::Samples& samples);

}  // namespace orvane::test
