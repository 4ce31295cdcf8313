/*
 * Draws go to a device target that is made on first use, and its pixels are copied back only when
 * asked for. Temporary textures circulate through one shared pool: Borrow takes a fitting one out
 * or makes it, HandBack puts it in with the current frame number, and a step at Stage::Present
 * drops those idle too long.
 */
#include "engine/graphics/materials/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/graphics/gpu/Gpu.h"

namespace engine {
namespace {

constexpr std::int64_t kIdleFramesKept = 60;

struct IdleTexture {
    Ref<RenderTexture> texture;
    std::int64_t since;
};

class Pool {
public:
    static std::vector<IdleTexture>& Idle() {
        static Pool pool;
        return pool.idle_;
    }

private:
    void FreeStale() {
        // A texture handed back in frame 100 is kept through frame 160 and dropped in frame 161.
        std::erase_if(idle_, [](const IdleTexture& idle) { return Clock::Frame() - idle.since > kIdleFramesKept; });
    }

    std::vector<IdleTexture> idle_;
    Connection freeing_ = FrameLoop::At(Stage::Present, [this] { FreeStale(); });
};

}  // namespace

RenderTexture::RenderTexture(const TargetFormat& format) : Texture(format.width, format.height), format_(format) {}

RenderTexture::~RenderTexture() = default;

Ref<RenderTexture> RenderTexture::Borrow(const TargetFormat& format) {
    std::vector<IdleTexture>& pool = Pool::Idle();
    const auto fitting = std::ranges::find_if(
        pool, [&](const IdleTexture& idle) { return idle.texture && idle.texture->format_ == format; });
    Ref<RenderTexture> texture = fitting != pool.end() ? fitting->texture : MakeAsset<RenderTexture>(format);
    if (fitting != pool.end()) pool.erase(fitting);

    texture->borrowed_ = true;
    // The last borrower may have changed the sampling, so it is set anew; the pixels are not
    // cleared.
    texture->filter = TextureFilter::Bilinear;
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

void RenderTexture::HandBack(const Ref<RenderTexture>& texture) {
    // Clearing the mark here makes a second hand-back do nothing. Otherwise the texture would lie
    // in the pool twice and reach two borrowers at once.
    if (!texture || !std::exchange(texture->borrowed_, false)) return;
    Pool::Idle().push_back({texture, Clock::Frame()});
}

const Image& RenderTexture::Pixels() {
    if (target_ && Gpu::IsOpen() && target_->Version() != readBackVersion_) {
        readBack_ = target_->Read();
        readBackVersion_ = target_->Version();
    }
    // Nothing has been read back yet, so a blank image of the right size stands in.
    if (readBack_.Pixels().empty()) readBack_ = Image(Width(), Height());
    return readBack_;
}

GpuTexture& RenderTexture::OnDevice() {
    return Target().Result();
}

GpuTarget& RenderTexture::Target() {
    if (!target_) target_ = std::make_unique<GpuTarget>(format_);
    return *target_;
}

void RenderTexture::OnUnload() {
    target_.reset();
    readBack_ = {};
}

}  // namespace engine
