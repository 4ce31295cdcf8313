/*
 * Plays a clip into one texture by decoding as many frames as real time calls for. `OnFrame`
 * collects the time as frames owed, decodes the whole ones and uploads only the last. `Stop` drops
 * the decoder, so the next `Play` starts from the beginning, while a pause keeps it.
 */
#include "engine/graphics/video/VideoPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/content/AssetKind.h"
#include "engine/core/frame/Clock.h"
#include "engine/graphics/video/TheoraDecoder.h"

namespace engine {
namespace {

/// Every frame must be decoded, shown or not. A player that is further behind than this slows down instead.
constexpr double kMostFramesOwed = 16;

}  // namespace

VideoClip::VideoClip(std::string bytes) : bytes_(std::make_shared<const std::string>(std::move(bytes))) {
    // The decoder is thrown away; opening it makes bad bytes throw on loading instead of at
    // `Play`.
    Open();
}

Ref<Asset> VideoClip::Read(AssetFile& file) {
    return MakeAsset<VideoClip>(std::move(file.bytes));
}

std::unique_ptr<TheoraDecoder> VideoClip::Open() const {
    return std::make_unique<TheoraDecoder>(bytes_);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    // `Play` opens a decoder only when there is none, so the old clip's must go.
    Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::Play() {
    if (!decoder_ && clip_) {
        decoder_ = clip_->Open();
        decoder_->Advance();
        Picture()->Replace(decoder_->Picture());
    }
    playing_ = decoder_ != nullptr;
}

void VideoPlayer::Stop() {
    playing_ = false;
    decoder_ = nullptr;
    framesOwed_ = 0;
}

Ref<Texture> VideoPlayer::Picture() {
    if (!picture_) picture_ = MakeAsset<Texture>(Image(1, 1, Pixel::From(kBlack)));
    return picture_;
}

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::OnFrame() {
    if (!playing_) return;
    // At 30 frames per second, 0.05 seconds owe 1.5 frames: one is decoded now and 0.5 carried
    // over. A stall of 2 seconds would owe 60 and is cut to 16.
    framesOwed_ = std::min(framesOwed_ + Clock::UnscaledDelta() * decoder_->FramesPerSecond(), kMostFramesOwed);
    if (framesOwed_ < 1) return;

    bool ended = false;
    for (; framesOwed_ >= 1 && !ended; --framesOwed_) ended = !Advance();
    // This comes before `Stop`, which frees the decoder.
    Picture()->Replace(decoder_->Picture());
    if (ended) Stop();
}

bool VideoPlayer::Advance() {
    if (decoder_->Advance()) return true;
    if (!loop || !clip_) return false;
    // The new decoder's first frame counts as the next one, so a loop has no gap.
    decoder_ = clip_->Open();
    return decoder_->Advance();
}

}  // namespace engine
