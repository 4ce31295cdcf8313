#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <SDL_audio.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/values/Format.h"

namespace engine {
namespace {

/// About 25 minutes in stereo. A file that claims more is refused, and one that decodes to more is cut.
constexpr std::size_t kMaxValues = std::size_t{1} << 27U;

template <class T, auto kRelease>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;
using Decoder = Owned<stb_vorbis, &stb_vorbis_close>;

int SizeOf(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max()) throw ContentError("the sound is too long");
    return static_cast<int>(bytes.size());
}

/// No samples yet, in the form that a sound is kept in: more channels than two are mixed down.
Samples Layout(int rate, int channels) {
    if (rate < 1000 || rate > 384000 || channels < 1) {
        throw std::invalid_argument(Format("no sound has {0} channels of {1} samples a second", channels, rate));
    }
    return {{}, rate, std::min(channels, 2)};
}

/// Where the first chunk begins: after "RIFF", the length and "WAVE", or after "WAVE" alone, which SDL takes too.
std::optional<std::size_t> FirstChunk(std::string_view bytes) {
    if (bytes.starts_with("WAVE")) return 4;
    if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WAVE") return 12;
    return std::nullopt;
}

/// SDL sets aside as much as a chunk's head claims before it reads the chunk, and then plays what it could read. A file
/// whose last chunk claims more than is left is handed over with the claim cut to what is there, so that a few bytes
/// cannot ask for 4 GiB.
std::string_view WithinFile(std::string_view bytes, std::string& copy) {
    constexpr std::size_t kChunkHead = 8;  // the name, the length
    const auto lengthAt = [&](std::size_t at) {
        std::uint32_t length = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            length |= std::uint32_t{static_cast<unsigned char>(bytes[at + index])} << (8 * index);
        }
        return length;
    };
    const std::optional<std::size_t> first = FirstChunk(bytes);
    if (!first) return bytes;
    for (std::size_t at = *first; at + kChunkHead <= bytes.size();) {
        const std::size_t left = bytes.size() - at - kChunkHead;
        const std::uint32_t length = lengthAt(at + 4);
        if (length > left) {
            copy = bytes;
            for (std::size_t index = 0; index < 4; ++index) {
                copy[at + 4 + index] = static_cast<char>(left >> (8 * index));
            }
            return copy;
        }
        at += kChunkHead + length + (length & 1U);
    }
    return bytes;
}

Samples DecodeWave(std::string_view file) {
    std::string copy;
    const std::string_view bytes = WithinFile(file, copy);
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), SizeOf(bytes)), 1, &format, &data, &size)) {
        throw ContentError(SDL_GetError());
    }
    const Owned<Uint8, &SDL_FreeWAV> loaded(data);
    if (size > kMaxValues) throw ContentError("the sound is too long");

    Samples samples = Layout(format.freq, format.channels);
    const Owned<SDL_AudioStream, &SDL_FreeAudioStream> stream(
        SDL_NewAudioStream(format.format, format.channels, samples.rate, AUDIO_S16SYS, samples.channels, samples.rate));
    if (!stream || SDL_AudioStreamPut(stream.get(), data, static_cast<int>(size)) != 0) {
        throw ContentError(SDL_GetError());
    }
    const int available = SDL_AudioStreamAvailable(stream.get());
    samples.values.resize(available / sizeof(std::int16_t));
    SDL_AudioStreamGet(stream.get(), samples.values.data(), available);
    return samples;
}

/// The decoder reads from `bytes` for as long as it lives.
Decoder OpenVorbis(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Decoder decoder(stb_vorbis_open_memory(data, SizeOf(bytes), nullptr, nullptr));
    if (!decoder) throw ContentError("not an Ogg Vorbis sound");
    return decoder;
}

Samples LayoutOf(const Decoder& decoder) {
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    return Layout(static_cast<int>(info.sample_rate), info.channels);
}

Samples DecodeVorbis(std::string_view bytes) {
    const Decoder decoder = OpenVorbis(bytes);
    Samples samples = LayoutOf(decoder);
    std::array<std::int16_t, 4096> piece{};
    while (samples.values.size() < kMaxValues) {
        const int frames =
            stb_vorbis_get_samples_short_interleaved(decoder.get(), samples.channels, piece.data(), piece.size());
        if (frames <= 0) break;
        samples.values.insert(samples.values.end(), piece.begin(), piece.begin() + frames * samples.channels);
    }
    return samples;
}

}  // namespace

AudioClip::AudioClip(Samples samples) {
    if (Layout(samples.rate, samples.channels).channels != samples.channels) {
        throw std::invalid_argument("a clip has one or two channels");
    }
    length_ = static_cast<float>(samples.FrameCount()) / static_cast<float>(samples.rate);
    samples_ = std::make_shared<const Samples>(std::move(samples));
}

Ref<Asset> AudioClip::ReadWave(AssetFile& file) {
    return MakeAsset<AudioClip>(DecodeWave(file.bytes));
}

Ref<Asset> AudioClip::ReadVorbis(AssetFile& file) {
    const Decoder decoder = OpenVorbis(file.bytes);
    const Ref<AudioClip> clip = MakeAsset<AudioClip>(LayoutOf(decoder));
    if (stb_vorbis_stream_length_in_samples(decoder.get()) > kMaxValues / 2)
        throw ContentError("the sound is too long");
    clip->length_ = stb_vorbis_stream_length_in_seconds(decoder.get());
    clip->vorbis_ = std::move(file.bytes);
    return clip;
}

const std::shared_ptr<const Samples>& AudioClip::LoadData() {
    if (!vorbis_.empty()) samples_ = std::make_shared<const Samples>(DecodeVorbis(std::exchange(vorbis_, {})));
    return samples_;
}

void AudioClip::OnUnload() {
    samples_.reset();
    std::string().swap(vorbis_);
}

}  // namespace engine
