#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/values/Math.h"

namespace engine {

/// A colour as it is stored: one byte a channel, not multiplied by the opacity.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color AsColor() const;
    friend bool operator==(Pixel, Pixel) = default;
};

/// A rectangle of whole pixels, given by its bottom left corner and its size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(PixelRect, PixelRect) = default;
};

/// Pixels in memory, in rows from the bottom left corner. Any thread.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    /// Throws unless each side is from 1 to `kMaxSide`.
    static void CheckSize(int width, int height);

    Image() = default;
    /// Throws as `CheckSize` does.
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes. Throws when they are neither, are damaged, or are too large.
    static Image Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// `quality` is from 1 to 100.
    std::string EncodeJpeg(int quality) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The place must lie inside.
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    const std::vector<Pixel>& Pixels() const { return pixels_; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
