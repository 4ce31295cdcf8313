/*
 * Converts pictures between PNG or JPEG bytes and pixels in memory, and colours between floats and
 * bytes. Memory holds rows from the bottom and files from the top, so decoding and encoding both
 * pass through one flipping copy. Sizes are checked before pixels are allocated, and again before
 * encoding, which makes an empty image throw there.
 */
#include "engine/graphics/materials/Image.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/values/Format.h"

namespace engine {
namespace {

// Must match the four bytes of `Pixel`, since decoded rows are copied over pixels as raw memory.
constexpr int kChannels = 4;

// Rounds to the nearest, so 0.5 becomes 128, and a byte taken through `AsColor` and back stays the
// same.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

/// Files hold their rows from the top.
void CopyRowsFlipped(const void* from, void* to, int width, int height) {
    // The two buffers must not overlap. Of three rows, row 0 comes from row 2; flipping twice
    // restores the order, so one function serves both directions.
    const std::size_t rowSize = sizeof(Pixel) * width;
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<char*>(to) + rowSize * row,
                    static_cast<const char*>(from) + rowSize * (height - 1 - row), rowSize);
    }
}

std::vector<Pixel> RowsFromTheTop(const Image& image) {
    Image::CheckSize(image.Width(), image.Height());
    std::vector<Pixel> rows(image.Pixels().size());
    CopyRowsFlipped(image.Pixels().data(), rows.data(), image.Width(), image.Height());
    return rows;
}

// The encoder may hand over a file in several pieces, so each is added to the end.
void AppendTo(void* text, void* bytes, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::AsColor() const {
    return Color::FromVector(Vector4(r, g, b, a) / 255.0F);
}

// `Decode` lets this `invalid_argument` through beside its own `runtime_error`, so its callers can
// meet both types.
void Image::CheckSize(int width, int height) {
    if (width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide) return;
    throw std::invalid_argument(
        Format("a picture cannot be {0} x {1} pixels: each side is from 1 to {2}", width, height, kMaxSide));
}

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
    CheckSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Decode(std::string_view bytes) {
    // The decoder knows more formats, which nobody needs and which are less hardened.
    const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    // The decoder takes the size as an `int`, hence the upper limit.
    if (!known || bytes.size() > INT_MAX) throw std::runtime_error("not a PNG or JPEG picture");

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads only the header, so that a small file claiming a huge size is turned down before its
    // pixels are unpacked.
    if (stbi_info_from_memory(data, size, &width, &height, &channels) == 0) throw std::runtime_error("damaged picture");
    CheckSize(width, height);

    // Asks for four channels whatever the file has; `channels` receives the file's own count. The
    // pointer frees the decoder's memory even if making the image throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!decoded) throw std::runtime_error("damaged picture");
    Image image(width, height);
    CopyRowsFlipped(decoded.get(), image.pixels_.data(), width, height);
    return image;
}

std::string Image::EncodePng() const {
    std::string file;
    // The temporary rows live until the call returns. The final 0 tells the encoder that rows
    // follow each other without gaps.
    stbi_write_png_to_func(AppendTo, &file, width_, height_, kChannels, RowsFromTheTop(*this).data(), 0);
    return file;
}

// JPEG has no opacity, so that channel is lost. A quality outside the range is moved to its nearer
// end: 0 becomes 1.
std::string Image::EncodeJpeg(int quality) const {
    std::string file;
    stbi_write_jpg_to_func(AppendTo, &file, width_, height_, kChannels, RowsFromTheTop(*this).data(),
                           std::clamp(quality, 1, 100));
    return file;
}

}  // namespace engine
