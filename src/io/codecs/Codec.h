#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Files.h"

namespace orvane {

/// Bytes that are not what their format says: a damaged archive, a block that does not decode, a wrong key.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Takes bytes a piece at a time. A piece is good only during the call.
using ByteSink = std::function<void(std::string_view)>;
/// Hands all its bytes to a sink.
using ByteProducer = std::function<void(const ByteSink&)>;
/// Gives the next piece of some bytes, good until the next call; empty at their end.
using ByteSource = std::function<std::string_view()>;

/// The size of the pieces in which files and archives are copied.
inline constexpr std::size_t kPieceSize = 64 * 1024;

/// None of the codecs here packs more than this many bytes into one, so a larger claim is refused before any memory is
/// set aside for it. LZMA comes nearest, at about 7,000.
inline constexpr std::int64_t kBestCompressionRatio = 8192;

/// A length as the file layouts store it. Throws when it does not fit.
std::int32_t StoredLength(std::uint64_t length);

/// What is left of a stream.
std::string ReadRest(std::istream& input);
/// Writes and flushes; throws when the stream fails.
void WriteToStream(std::ostream& output, const ByteProducer& produce);
/// Replaces a file in one step, once all the bytes have come.
void WriteToFile(const std::filesystem::path& file, const ByteProducer& produce);
/// Exactly `size` bytes: fewer are followed by zeros, and more are an error.
std::string WriteToArray(int size, const ByteProducer& produce);

/// Gives a compression format its stream, file and memory forms. The format supplies
///
///     static std::string Encode(std::string_view bytes);
///     static void Decode(std::string_view packed, const ByteSink& sink);
///
/// The input is held in memory whole. A file is replaced in one step. Failures are thrown. Any thread.
template <class Format>
class Codec {
public:
    static std::string Compress(std::string_view inData) { return Format::Encode(inData); }
    static std::string CompressFile(const std::filesystem::path& inpath) { return Compress(engine::ReadFile(inpath)); }

    static void Compress(std::istream& input, std::ostream& output) {
        WriteToStream(output, [&](const ByteSink& sink) { sink(Compress(ReadRest(input))); });
    }
    /// Answers the length of the input.
    static std::int64_t Compress(const std::filesystem::path& inpath, const std::filesystem::path& outpath) {
        const std::string input = engine::ReadFile(inpath);
        engine::ReplaceFile(outpath, Compress(input));
        return static_cast<std::int64_t>(input.size());
    }

    /// Answers exactly `sourcesSize` bytes: shorter content is followed by zeros, and longer content is an error.
    static std::string DeCompress(std::string_view inData, int sourcesSize) {
        return WriteToArray(sourcesSize, Decoding(inData));
    }
    static void DeCompressToFile(std::string_view inData, const std::filesystem::path& outpath) {
        WriteToFile(outpath, Decoding(inData));
    }
    static void DeCompress(std::istream& input, std::ostream& output) {
        WriteToStream(output, Decoding(ReadRest(input)));
    }
    static void DeCompress(const std::filesystem::path& inpath, const std::filesystem::path& outpath) {
        DeCompressToFile(engine::ReadFile(inpath), outpath);
    }

private:
    static ByteProducer Decoding(std::string_view packed) {
        return [packed](const ByteSink& sink) { Format::Decode(packed, sink); };
    }
};

}  // namespace orvane
