#pragma once

#include <cstddef>
#include <memory>

#include "engine/graphics/materials/Texture.h"

namespace engine {

class GpuTarget;

/// The bits of each channel.
enum class ColorFormat { Rgba8, Rgba4 };

/// What a render texture is made with.
struct TargetFormat {
    int width = 1;
    int height = 1;
    int depthBits = 0;  ///< 0 for no depth buffer; otherwise it has 16 or 24
    ColorFormat color = ColorFormat::Rgba8;
    int samples = 1;  ///< more than 1 smooths edges; the device may take more than asked

    friend bool operator==(const TargetFormat&, const TargetFormat&) = default;
};

/// A texture that cameras and `Drawing` draw into. It starts transparent, and stays so while no display is open.
/// Main thread only.
class RenderTexture final : public Texture {
public:
    /// Throws as `Image::CheckSize` does.
    explicit RenderTexture(const TargetFormat& format);
    ~RenderTexture() override;

    /// Takes a texture from the pool of temporary ones, with whatever was last drawn into it.
    static Ref<RenderTexture> Borrow(const TargetFormat& format);
    /// Hands a borrowed texture back; does nothing to any other, or to none. The pool frees what lies idle for long.
    static void HandBack(const Ref<RenderTexture>& texture);
    bool IsBorrowed() const { return borrowed_; }

    const TargetFormat& Format() const { return format_; }

    /// Reads the pixels back from the device, which waits for the drawing to finish.
    const Image& Pixels() override;

    GpuTexture& OnDevice() override;
    /// The display must be open.
    GpuTarget& Target();

private:
    void OnUnload() override;

    TargetFormat format_;
    std::unique_ptr<GpuTarget> target_;
    Image readBack_;
    std::uint64_t readBackVersion_ = 0;
    bool borrowed_ = false;
};

/// Borrows a render texture for as long as it lives.
class BorrowedTexture {
public:
    explicit BorrowedTexture(const TargetFormat& format) : texture_(RenderTexture::Borrow(format)) {}
    BorrowedTexture(const BorrowedTexture&) = delete;
    BorrowedTexture& operator=(const BorrowedTexture&) = delete;
    ~BorrowedTexture() { RenderTexture::HandBack(texture_); }

    RenderTexture& operator*() const { return *texture_; }

private:
    Ref<RenderTexture> texture_;
};

}  // namespace engine
