/*
 * Keeps a picture in memory with a copy on the device that is brought up to date lazily. Writers
 * change image_ and widen one range of changed rows, from firstChangedRow_ up to but not including
 * endOfChangedRows_; OnDevice uploads that range and empties it.
 */
#include "engine/graphics/materials/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/AssetKind.h"
#include "engine/graphics/gpu/Gpu.h"

namespace engine {

Texture::Texture(Image image) : Texture(image.Width(), image.Height()) {
    Replace(std::move(image));
}

Texture::Texture(int width, int height) : width_(width), height_(height) {
    Image::CheckSize(width, height);
}

Texture::~Texture() = default;

Ref<Asset> Texture::Read(AssetFile& file) {
    return MakeAsset<Texture>(Image::Decode(file.bytes));
}

Ref<Texture> Texture::White() {
    static Ref<Texture> white;
    if (!white) white = MakeAsset<Texture>(Image(1, 1, Pixel::From(kWhite)));
    return white;
}

Color Texture::PixelAt(int x, int y) {
    return Pixels().At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)).AsColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    CheckWritable();
    if (!image_.Contains(x, y)) return;
    image_.At(x, y) = Pixel::From(color);
    NoteChangedRows(y, y + 1);
}

void Texture::SetPixels(int x, int y, const Image& patch) {
    CheckWritable();
    // Leaving here also keeps the sums below from overflowing for a huge x or y.
    if (x >= width_ || y >= height_) return;
    // A patch 4 wide at x = -2 covers columns 0 and 1, which come from its columns 2 and 3.
    const int left = std::max(x, 0);
    const int right = std::min(x + patch.Width(), width_);
    const int bottom = std::max(y, 0);
    const int top = std::min(y + patch.Height(), height_);
    if (left >= right || bottom >= top) return;

    for (int row = bottom; row < top; ++row) {
        for (int column = left; column < right; ++column) image_.At(column, row) = patch.At(column - x, row - y);
    }
    NoteChangedRows(bottom, top);
}

void Texture::Replace(Image image) {
    Image::CheckSize(image.Width(), image.Height());
    CheckWritable();
    // A device texture of the same size is reused; the full upload noted below overwrites it.
    if (image.Width() != width_ || image.Height() != height_) onDevice_.reset();
    width_ = image.Width();
    height_ = image.Height();
    image_ = std::move(image);
    firstChangedRow_ = 0;
    endOfChangedRows_ = height_;
}

GpuTexture& Texture::OnDevice() {
    if (!onDevice_) onDevice_ = std::make_unique<GpuTexture>(width_, height_, GpuTexture::Kind::Uploaded);
    if (firstChangedRow_ < endOfChangedRows_) onDevice_->Upload(image_, firstChangedRow_, endOfChangedRows_);
    // The empty range is height_ to 0, so the next change sets both ends through min and max.
    firstChangedRow_ = height_;
    endOfChangedRows_ = 0;
    return *onDevice_;
}

void Texture::OnUnload() {
    image_ = {};
    onDevice_.reset();
}

void Texture::CheckWritable() const {
    // Compares the exact type, so any subclass is refused.
    if (typeid(*this) != typeid(Texture)) throw std::logic_error("a render texture can only be drawn into");
}

void Texture::NoteChangedRows(int first, int end) {
    firstChangedRow_ = std::min(firstChangedRow_, first);
    endOfChangedRows_ = std::max(endOfChangedRows_, end);
}

}  // namespace engine
