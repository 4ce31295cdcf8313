#pragma once

#include <memory>
#include <string>

#include "engine/graphics/materials/Image.h"

namespace engine {

/// Reads the pictures of an Ogg Theora file, one after the other. Other streams in the file are passed over.
class TheoraDecoder {
public:
    /// Throws unless the file begins a video whose pictures an `Image` can hold.
    explicit TheoraDecoder(std::shared_ptr<const std::string> file);
    ~TheoraDecoder();

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;

    /// Decodes the next frame; false at the end. A damaged frame repeats the one before.
    bool Advance();
    /// The frame decoded last.
    Image Picture() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace engine
