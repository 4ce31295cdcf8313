#pragma once

#include <memory>
#include <string>

#include "engine/core/objects/Component.h"
#include "engine/graphics/materials/Texture.h"

namespace engine {

class TheoraDecoder;

/// An ".ogv" file: Ogg Theora, kept compressed.
class VideoClip final : public Asset {
public:
    /// Throws when the bytes are no video.
    explicit VideoClip(std::string bytes);

    static Ref<Asset> Read(AssetFile& file);

    /// A decoder at the first frame. It may outlive the clip.
    std::unique_ptr<TheoraDecoder> Open() const;

private:
    void OnUnload() override { bytes_ = nullptr; }

    std::shared_ptr<const std::string> bytes_;
};

/// Plays a clip's pictures into a texture, whatever the time scale. It stands still while it does not run. Sound is
/// left to an audio source. Main thread only.
class VideoPlayer final : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip);
        field("loop", &VideoPlayer::loop);
        field("playOnEnable", &VideoPlayer::playOnEnable);
    }

    VideoPlayer();
    ~VideoPlayer() override;

    Ref<VideoClip> Clip() const { return clip_; }
    /// Stops what is playing.
    void SetClip(Ref<VideoClip> clip);

    /// Goes on after a pause, and otherwise shows the first frame at once. Does nothing without a clip.
    void Play();
    void Pause() { playing_ = false; }
    /// The texture keeps the last picture, as it does at the end.
    void Stop();
    bool IsPlaying() const { return playing_; }

    /// The same texture for the player's whole life: black at first, then of the size of what is played.
    Ref<Texture> Picture();

    bool loop = false;
    bool playOnEnable = true;

private:
    void OnEnable() override;
    void OnFrame() override;
    /// Answers whether there was a next frame.
    bool Advance();

    Ref<VideoClip> clip_;
    Ref<Texture> picture_;
    std::unique_ptr<TheoraDecoder> decoder_;
    double framesOwed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
