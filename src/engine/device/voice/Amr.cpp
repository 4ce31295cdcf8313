/*
 * Turns 16-bit samples at 8000 a second into the bytes of an AMR file and back, one frame of 160
 * samples at a time. FramesOf is the one place that checks and splits a file: decoding and
 * measuring both go through it, so they accept the same files and count the same frames. The
 * encoder and decoder keep state from frame to frame, so each call makes its own and feeds it the
 * frames in order.
 */
#include "engine/device/voice/Amr.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

namespace engine {
namespace {

constexpr std::string_view kMark = "#!AMR\n";
constexpr std::size_t kFrameSamples = 160;
// 600 seconds times 8000 samples, divided by 160, gives 30000 frames.
constexpr std::size_t kMaxFrames = std::size_t{600} * kAmrRate / kFrameSamples;
/// The bytes of a frame, its head included, by the type in that head. 0 stands for a type that no file holds.
constexpr std::array<std::size_t, 16> kFrameSizes{13, 14, 16, 18, 20, 21, 27, 32, 6, 0, 0, 0, 0, 0, 0, 1};

using Packet = std::array<unsigned char, 32>;

std::vector<std::string_view> FramesOf(std::string_view file) {
    if (!file.starts_with(kMark)) throw std::runtime_error("not an AMR file");
    file.remove_prefix(kMark.size());
    std::vector<std::string_view> frames;
    while (!file.empty()) {
        // The type is in bits 3 to 6 of the head: 0x3C shifted by 3 is 7, and entry 7 gives 32
        // bytes. The cast keeps a head above 0x7F from being negative.
        const std::size_t size = kFrameSizes[static_cast<unsigned char>(file.front()) >> 3U & 15U];
        if (size == 0) throw std::runtime_error("the AMR file is damaged");
        if (size > file.size()) break;
        if (frames.size() == kMaxFrames) throw std::runtime_error("the AMR file is too long");
        frames.push_back(file.substr(0, size));
        file.remove_prefix(size);
    }
    return frames;
}

}  // namespace

std::string EncodeAmr(std::span<const std::int16_t> samples) {
    const std::unique_ptr<void, decltype(&Encoder_Interface_exit)> encoder(Encoder_Interface_init(0),
                                                                           Encoder_Interface_exit);
    std::string file(kMark);
    for (std::size_t first = 0; first < samples.size(); first += kFrameSamples) {
        std::array<std::int16_t, kFrameSamples> frame{};  // a copy, since the encoder overwrites its input
        std::copy_n(&samples[first], std::min(kFrameSamples, samples.size() - first), frame.begin());
        Packet packet{};
        const int size = Encoder_Interface_Encode(encoder.get(), MR122, frame.data(), packet.data(), 0);
        file.append(packet.begin(), packet.begin() + size);
    }
    return file;
}

std::vector<std::int16_t> DecodeAmr(std::string_view file) {
    const std::vector<std::string_view> frames = FramesOf(file);
    const std::unique_ptr<void, decltype(&Decoder_Interface_exit)> decoder(Decoder_Interface_init(),
                                                                           Decoder_Interface_exit);
    std::vector<std::int16_t> samples(frames.size() * kFrameSamples);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        Packet packet{};
        // No size in kFrameSizes exceeds the packet's 32 bytes, so the copy fits; a shorter frame
        // leaves zeros behind it.
        std::ranges::copy(frames[index], packet.begin());
        Decoder_Interface_Decode(decoder.get(), packet.data(), &samples[index * kFrameSamples], 0);
    }
    return samples;
}

float AmrSeconds(std::string_view file) {
    return static_cast<float>(FramesOf(file).size() * kFrameSamples) / kAmrRate;
}

}  // namespace engine
