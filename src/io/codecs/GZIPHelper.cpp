#include "io/codecs/GZIPHelper.h"

#include <array>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace orvane {
namespace {

/// The largest window, with a GZIP head and tail around the stream.
constexpr int kGzipWindow = MAX_WBITS + 16;

void SetInput(z_stream& stream, std::string_view bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(StoredLength(bytes.size()));
}

void SetOutput(z_stream& stream, std::string& room) {
    stream.next_out = reinterpret_cast<Bytef*>(room.data());
    stream.avail_out = static_cast<uInt>(StoredLength(room.size()));
}

}  // namespace

struct GzipReader::State {
    z_stream stream{};
    gz_header head{};
    std::array<char, 1024> name{};
    std::string piece = std::string(kPieceSize, '\0');
    bool memberEnded = false;  ///< a file may be several streams, one after the other
};

GzipReader::GzipReader(ByteSource packed) : packed_(std::move(packed)), state_(std::make_unique<State>()) {
    if (inflateInit2(&state_->stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
    state_->head.name = reinterpret_cast<Bytef*>(state_->name.data());
    state_->head.name_max = static_cast<uInt>(state_->name.size() - 1);
    inflateGetHeader(&state_->stream, &state_->head);
}

GzipReader::~GzipReader() {
    inflateEnd(&state_->stream);
}

std::string_view GzipReader::Next() {
    z_stream& stream = state_->stream;
    SetOutput(stream, state_->piece);
    while (stream.avail_out == state_->piece.size()) {
        if (stream.avail_in == 0) SetInput(stream, packed_());
        if (state_->memberEnded) {
            if (stream.avail_in == 0) break;
            inflateReset(&stream);
        }
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR) throw CodecError("the GZIP stream is cut");
        if (status != Z_OK && status != Z_STREAM_END) throw CodecError("the GZIP stream is damaged");
        state_->memberEnded = status == Z_STREAM_END;
    }
    return {state_->piece.data(), state_->piece.size() - stream.avail_out};
}

void GzipReader::ReadAll(const ByteSink& sink) {
    for (std::string_view piece = Next(); !piece.empty(); piece = Next()) sink(piece);
}

std::string GzipReader::FileName() const {
    return state_->name.data();
}

std::string GZIPHelper::Encode(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, &deflateEnd);
    std::string packed(deflateBound(&stream, bytes.size()) + 1, '\0');
    SetInput(stream, bytes);
    SetOutput(stream, packed);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw CodecError("cannot write the GZIP stream");
    packed.resize(stream.total_out);
    return packed;
}

void GZIPHelper::Decode(std::string_view packed, const ByteSink& sink) {
    GzipReader([&] { return std::exchange(packed, {}); }).ReadAll(sink);
}

}  // namespace orvane
