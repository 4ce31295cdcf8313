#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "io/codecs/Codec.h"

namespace orvane {

/// Inflates a GZIP stream a piece at a time. Throws `CodecError` when it is damaged or cut, which may show only after
/// the last piece. Belongs to one thread.
class GzipReader {
public:
    explicit GzipReader(ByteSource packed);
    ~GzipReader();

    /// Good until the next call; empty at the end.
    std::string_view Next();
    void ReadAll(const ByteSink& sink);

    /// The name that the stream's head gives its content, once that has been read; it may be empty.
    std::string FileName() const;

private:
    struct State;

    ByteSource packed_;
    std::unique_ptr<State> state_;
};

/// GZIP streams, written at level 9.
class GZIPHelper : public Codec<GZIPHelper> {
private:
    friend Codec;

    static std::string Encode(std::string_view bytes);
    static void Decode(std::string_view packed, const ByteSink& sink);
};

}  // namespace orvane
