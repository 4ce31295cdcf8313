#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetKind.h"
#include "engine/core/objects/Asset.h"

namespace engine {

/// Sound as 16-bit samples. A frame is one sample for each channel, the left one first.
struct Samples {
    std::vector<std::int16_t> values;
    int rate = 0;  ///< frames a second
    int channels = 1;

    std::size_t FrameCount() const { return values.size() / channels; }
};

/// A sound that an `AudioSource` can play. Main thread only.
class AudioClip final : public Asset {
public:
    /// Throws unless there are 1 or 2 channels, and from 1,000 to 384,000 frames a second.
    explicit AudioClip(Samples samples);

    /// Reads a WAV file.
    static Ref<Asset> ReadWave(AssetFile& file);
    /// Reads an Ogg Vorbis file, which stays compressed until its samples are needed.
    static Ref<Asset> ReadVorbis(AssetFile& file);

    /// In seconds.
    float Length() const { return length_; }

    /// The samples, decoded now unless they have been. Calling it early keeps that work out of the first `Play`.
    const std::shared_ptr<const Samples>& LoadData();

private:
    void OnUnload() override;

    std::shared_ptr<const Samples> samples_;  ///< shared with the mixer's thread
    std::string vorbis_;
    float length_ = 0;
};

}  // namespace engine
