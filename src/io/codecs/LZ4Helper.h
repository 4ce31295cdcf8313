#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace orvane {

/// Raw LZ4 blocks, which carry neither their length nor a checksum. A block that does not decode to exactly the given
/// size throws `CodecError`. Any thread.
class LZ4Helper {
public:
    static std::string Compress(std::string_view bytes);
    /// Answers the length of the input.
    static int Compress(const std::filesystem::path& inpath, const std::filesystem::path& outpath);

    /// A size of 0 leaves the decoder to find it. One that the block cannot reach fails before it is allocated.
    static std::string DeCompress(std::string_view block, int decompressedSize);
    static void DeCompress(const std::filesystem::path& inpath, const std::filesystem::path& outpath, int deSize);
    /// Decodes into the start of a buffer, which may be longer.
    static void DeCompressInto(std::string_view block, int decompressedSize, std::span<char> decompressedBuffer);
};

}  // namespace orvane
