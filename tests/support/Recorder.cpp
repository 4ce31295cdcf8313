/*
 * Captures the engine's mixed sound, measures it, and makes tones and WAV bytes as input. A
 * `Recorder` appends each block it hears to one recording, until `Take` hands that over and leaves
 * an empty one.
 */
#include "support/Recorder.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/audio/AudioOutput.h"

namespace orvane::test {

using engine::Vector2;

Vector2 Recording::Peak() const {
    Vector2 peak;
    for (const Vector2& frame : frames) peak = glm::max(peak, glm::abs(frame));
    return peak;
}

float Recording::Pitch() const {
    std::vector<std::size_t> rises;
    for (std::size_t index = 1; index < frames.size(); ++index) {
        if (frames[index - 1].x < 0 && frames[index].x >= 0) rises.push_back(index);
    }
    if (rises.size() < 2) return 0;
    // Between n rises lie n - 1 periods: at a rate of 48000, rises at 100, 200 and 300 give 2 *
    // 48000 / 200 = 480 Hz. Fewer than two rises, as in silence, give 0.
    return static_cast<float>(rises.size() - 1) * engine::Mixer::kRate / static_cast<float>(rises.back() - rises[0]);
}

Recorder::Recorder()
    : listening_(engine::AudioOutput::Listen([this](std::span<const Vector2> frames) {
          recording_.frames.insert(recording_.frames.end(), frames.begin(), frames.end());
      })) {}

Recording Recorder::Take() {
    return std::exchange(recording_, {});
}

engine::Samples Tone(float hertz, float seconds, int rate) {
    engine::Samples samples{std::vector<std::int16_t>(std::lround(double{seconds} * rate)), rate};
    for (double frame = 0; std::int16_t & value : samples.values) {
        // At 1000 Hz and a rate of 8000 a period takes 8 samples, and the third holds the peak of
        // 16384.
        value = static_cast<std::int16_t>(16384 * std::sin(2 * std::numbers::pi * hertz * frame++ / rate));
    }
    return samples;
}

std::string WaveFile(const engine::Samples& samples) {
    const int frameSize = samples.channels * 2;
    const int size = static_cast<int>(samples.values.size()) * 2;
    std::string file;
    const auto put = [&file](int number, int width) {
        // The lowest byte goes first, as WAV wants: 300 in two bytes is 0x2C, 0x01.
        for (int byte = 0; byte < width; ++byte) file += static_cast<char>(number >> 8 * byte);
    };
    file += "RIFF";
    // The size counts what follows this field: 36 bytes of headers and the samples.
    put(36 + size, 4);
    file += "WAVEfmt ";
    for (const auto& [number, width] : {std::pair{16, 4},
                                        {1, 2},
                                        {samples.channels, 2},
                                        {samples.rate, 4},
                                        {samples.rate * frameSize, 4},
                                        {frameSize, 2},
                                        {16, 2}}) {
        put(number, width);
    }
    file += "data";
    put(size, 4);
    for (const std::int16_t value : samples.values) put(value, 2);
    return file;
}

}  // namespace orvane::test
