#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "Group.h"
#include "Sketch.h"
#include "engine/script/modules/ByteBuffer.h"

namespace orvane::sample {
namespace {

constexpr int kRate = 22050;

/// A WAV file of one channel. `level` gives the signal, from -1 to 1, at a time in seconds.
std::string Wave(float seconds, const std::function<float(float)>& level) {
    const int count = static_cast<int>(seconds * kRate);
    engine::ByteBuffer file;
    file.WriteBytes("RIFF");
    file.Write<std::int32_t>(36 + count * 2);
    file.WriteBytes("WAVEfmt ");
    // Each of the second and the last is two numbers: plain samples, one channel; 2 bytes a frame, 16 bits a sample.
    for (const int field : {16, 1 | 1 << 16, kRate, kRate * 2, 2 | 16 << 16}) file.Write<std::int32_t>(field);
    file.WriteBytes("data");
    file.Write<std::int32_t>(count * 2);
    for (int index = 0; index < count; ++index) {
        file.Write(static_cast<std::int16_t>(level(static_cast<float>(index) / kRate) * 32000));
    }
    return file.ToBytes();
}

/// A note that is struck at time 0 and dies away.
float Struck(float time, float hertz, float decay) {
    return time < 0 ? 0 : std::sin(2 * std::numbers::pi_v<float> * hertz * time) * std::exp(-decay * time);
}

/// A thud, and the rustle of grass.
float Step(float time) {
    return 0.5F * Struck(time, 85, 45) + 0.5F * (Noise({time * 3000, 0.5F}) - 0.5F) * std::exp(-35 * time);
}

float Chime(float time) {
    return 0.3F * (Struck(time, 523, 6) + Struck(time - 0.1F, 784, 6) + Struck(time - 0.2F, 1047, 6));
}

const Group kGroup([](const Content& content) {
    content.Write("Sound/SkillSound/Step.wav", Wave(0.15F, Step));
    content.Write("Sound/SkillSound/Chime.wav", Wave(1.2F, Chime));
});

}  // namespace
}  // namespace orvane::sample
