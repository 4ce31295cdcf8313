#pragma once

#include <array>
#include <memory>

#include "engine/core/objects/Asset.h"
#include "engine/core/objects/Data.h"
#include "engine/graphics/materials/Image.h"

namespace engine {

struct AssetFile;
class GpuTexture;

/// How a texture is read between its pixels. `Trilinear` also blends smaller copies, where the texture has them.
enum class TextureFilter { Nearest, Bilinear, Trilinear };
constexpr auto Members(TextureFilter) {
    using enum TextureFilter;
    return std::to_array<EnumMember<TextureFilter>>(
        {{"Nearest", Nearest}, {"Bilinear", Bilinear}, {"Trilinear", Trilinear}});
}

/// How a texture is read beyond its edges.
enum class TextureWrap { Repeat, Clamp };
constexpr auto Members(TextureWrap) {
    return std::to_array<EnumMember<TextureWrap>>({{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}});
}

/// A picture that shaders read, with (0, 0) at its bottom left corner and (1, 1) at its top right. Its pixels stay in
/// memory, and what has changed goes to the device when it is next drawn. Main thread only.
class Texture : public Asset {
public:
    explicit Texture(Image image);
    ~Texture() override;

    /// Reads a ".png" or ".jpg" file.
    static Ref<Asset> Read(AssetFile& file);
    /// One white pixel, shared.
    static Ref<Texture> White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {width_, height_}; }

    /// All the pixels; good until the texture is changed or drawn into.
    virtual const Image& Pixels() { return image_; }
    /// A place outside answers the nearest pixel of the edge.
    Color PixelAt(int x, int y);

    // What falls outside is left out. A render texture cannot be written like this, and throws.
    void SetPixel(int x, int y, Color color);
    /// Copies `patch` in, with its bottom left corner at (x, y).
    void SetPixels(int x, int y, const Image& patch);
    /// Takes other pixels, of any size.
    void Replace(Image image);

    /// The texture on the device, brought up to date. The display must be open.
    virtual GpuTexture& OnDevice();

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

protected:
    /// A texture without pixels in memory.
    Texture(int width, int height);

private:
    void OnUnload() override;
    void CheckWritable() const;
    void NoteChangedRows(int first, int end);

    int width_;
    int height_;
    Image image_;
    std::unique_ptr<GpuTexture> onDevice_;
    int firstChangedRow_ = 0;
    int endOfChangedRows_ = 0;
};

}  // namespace engine
