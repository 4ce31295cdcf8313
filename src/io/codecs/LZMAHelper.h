#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "io/codecs/CodeProgress.h"
#include "io/codecs/Codec.h"

namespace orvane {

/// LZMA files in the framework's own layout: the coder's properties, a 32-bit length, and the stream without an end
/// marker. Each call has coders of its own, so any thread may call.
class LZMAHelper : public Codec<LZMAHelper> {
public:
    static constexpr std::size_t propertiesSize = 5;
    static constexpr std::size_t fileLengthSize = 4;

    using Codec::Compress;
    using Codec::DeCompress;

    /// The file forms, which tell `progress` the sizes of the two files; it may be null.
    static void Compress(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                         const CodeProgress* progress);
    static void DeCompress(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                           const CodeProgress* progress);

private:
    friend Codec;

    static std::string Encode(std::string_view bytes);
    static void Decode(std::string_view packed, const ByteSink& sink);
};

}  // namespace orvane
