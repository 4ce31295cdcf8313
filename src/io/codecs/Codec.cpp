#include "io/codecs/Codec.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <utility>

#include "engine/core/values/Format.h"

namespace orvane {

using engine::Format;

std::int32_t StoredLength(std::uint64_t length) {
    if (!std::in_range<std::int32_t>(length)) throw CodecError(Format("{0} bytes are too many to store", length));
    return static_cast<std::int32_t>(length);
}

std::string ReadRest(std::istream& input) {
    if (!input) throw engine::FileError("cannot read the stream");
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

void WriteToStream(std::ostream& output, const ByteProducer& produce) {
    produce([&](std::string_view piece) { output << piece; });
    if (!output.flush()) throw engine::FileError("cannot write the stream");
}

void WriteToFile(const std::filesystem::path& file, const ByteProducer& produce) {
    engine::FileReplacement replacement(file);
    produce([&](std::string_view piece) { replacement.Write(piece); });
    replacement.Commit();
}

std::string WriteToArray(int size, const ByteProducer& produce) {
    if (size < 0) throw CodecError(Format("{0} is not a length", size));
    const auto limit = static_cast<std::size_t>(size);
    std::string bytes;
    produce([&](std::string_view piece) {
        if (piece.size() > limit - bytes.size()) throw CodecError(Format("the content is longer than {0} bytes", size));
        bytes += piece;
    });
    bytes.resize(limit);
    return bytes;
}

}  // namespace orvane
