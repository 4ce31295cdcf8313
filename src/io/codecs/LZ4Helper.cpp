#include "io/codecs/LZ4Helper.h"

#include <algorithm>
#include <cstdint>

#include <lz4.h>

#include "engine/core/Files.h"
#include "engine/core/values/Format.h"
#include "io/codecs/Codec.h"

namespace orvane {
namespace {

/// Each further byte of a match's length stands for at most 255 bytes.
std::int64_t MostDecodedFrom(std::string_view block) {
    return std::min<std::int64_t>(std::ssize(block) * 255, LZ4_MAX_INPUT_SIZE);
}

[[noreturn]] void FailToDecode(std::string_view block, int size) {
    throw CodecError(engine::Format("an LZ4 block of {0} bytes does not decode to {1} bytes", block.size(), size));
}

std::string DecodeUnknownSize(std::string_view block) {
    const std::int64_t most = MostDecodedFrom(block);
    std::string bytes;
    for (std::int64_t room = std::ssize(block); std::ssize(bytes) < most; room *= 4) {
        bytes.resize(static_cast<std::size_t>(std::min(room, most)));
        const int size =
            LZ4_decompress_safe(block.data(), bytes.data(), StoredLength(block.size()), StoredLength(bytes.size()));
        if (size < 0) continue;
        bytes.resize(static_cast<std::size_t>(size));
        return bytes;
    }
    throw CodecError("the LZ4 block is damaged");
}

}  // namespace

std::string LZ4Helper::Compress(std::string_view bytes) {
    const int length = StoredLength(bytes.size());
    const int room = LZ4_compressBound(length);
    std::string block(static_cast<std::size_t>(room), '\0');
    const int size = LZ4_compress_default(bytes.data(), block.data(), length, room);
    if (size <= 0) throw CodecError(engine::Format("{0} bytes are too many for an LZ4 block", length));
    block.resize(static_cast<std::size_t>(size));
    return block;
}

int LZ4Helper::Compress(const std::filesystem::path& inpath, const std::filesystem::path& outpath) {
    const std::string input = engine::ReadFile(inpath);
    engine::ReplaceFile(outpath, Compress(input));
    return StoredLength(input.size());
}

std::string LZ4Helper::DeCompress(std::string_view block, int decompressedSize) {
    if (decompressedSize == 0) return DecodeUnknownSize(block);
    if (decompressedSize < 0 || decompressedSize > MostDecodedFrom(block)) FailToDecode(block, decompressedSize);
    std::string bytes(static_cast<std::size_t>(decompressedSize), '\0');
    DeCompressInto(block, decompressedSize, bytes);
    return bytes;
}

void LZ4Helper::DeCompress(const std::filesystem::path& inpath, const std::filesystem::path& outpath, int deSize) {
    engine::ReplaceFile(outpath, DeCompress(engine::ReadFile(inpath), deSize));
}

void LZ4Helper::DeCompressInto(std::string_view block, int decompressedSize, std::span<char> decompressedBuffer) {
    const bool fits = decompressedSize >= 0 && decompressedSize <= std::ssize(decompressedBuffer);
    if (!fits || LZ4_decompress_safe(block.data(), decompressedBuffer.data(), StoredLength(block.size()),
                                     decompressedSize) != decompressedSize) {
        FailToDecode(block, decompressedSize);
    }
}

}  // namespace orvane
