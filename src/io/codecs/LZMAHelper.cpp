#include "io/codecs/LZMAHelper.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include <lzma.h>

#include "io/LittleEndian.h"

namespace orvane {
namespace {

using Filters = std::array<lzma_filter, 2>;
using StartCoder = lzma_ret (*)(lzma_stream*, const lzma_filter*);

/// The extended filter is the one that can do without an end marker.
Filters FiltersOf(lzma_options_lzma& options) {
    return {{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
}

void RunCoder(StartCoder start, lzma_options_lzma options, std::string_view input, const ByteSink& sink) {
    lzma_stream stream = LZMA_STREAM_INIT;
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> ending(&stream, &lzma_end);
    lzma_ret status = start(&stream, FiltersOf(options).data());
    stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream.avail_in = input.size();

    std::string piece(kPieceSize, '\0');
    while (status == LZMA_OK) {
        stream.next_out = reinterpret_cast<std::uint8_t*>(piece.data());
        stream.avail_out = piece.size();
        status = lzma_code(&stream, LZMA_FINISH);
        sink({piece.data(), piece.size() - stream.avail_out});
    }
    if (status == LZMA_MEM_ERROR) throw std::bad_alloc();
    if (status != LZMA_STREAM_END) throw CodecError("the LZMA stream is damaged or cut");
}

lzma_options_lzma ReadProperties(std::string_view properties) {
    lzma_filter filter{LZMA_FILTER_LZMA1, nullptr};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(properties.data());
    if (lzma_properties_decode(&filter, nullptr, bytes, properties.size()) != LZMA_OK) {
        throw CodecError("the LZMA properties are damaged");
    }
    const std::unique_ptr<void, decltype(&std::free)> owned(filter.options, &std::free);
    return *static_cast<lzma_options_lzma*>(filter.options);
}

void Report(const CodeProgress* progress, const std::filesystem::path& input, const std::filesystem::path& output) {
    if (!progress) return;
    progress->SetProgress(static_cast<std::int64_t>(file_size(input)), static_cast<std::int64_t>(file_size(output)));
}

}  // namespace

void LZMAHelper::Compress(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                          const CodeProgress* progress) {
    Compress(inpath, outpath);
    Report(progress, inpath, outpath);
}

void LZMAHelper::DeCompress(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                            const CodeProgress* progress) {
    DeCompress(inpath, outpath);
    Report(progress, inpath, outpath);
}

std::string LZMAHelper::Encode(std::string_view bytes) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);

    std::string packed(propertiesSize, '\0');
    const lzma_filter filter{LZMA_FILTER_LZMA1, &options};
    if (lzma_properties_encode(&filter, reinterpret_cast<std::uint8_t*>(packed.data())) != LZMA_OK) {
        throw CodecError("cannot write the LZMA properties");
    }
    packed += Int32Bytes(StoredLength(bytes.size()));
    RunCoder(&lzma_raw_encoder, options, bytes, [&](std::string_view piece) { packed += piece; });
    return packed;
}

void LZMAHelper::Decode(std::string_view packed, const ByteSink& sink) {
    if (packed.size() < propertiesSize + fileLengthSize) throw CodecError("the LZMA head is cut");
    const std::string_view stream = packed.substr(propertiesSize + fileLengthSize);
    const std::int32_t length = Int32From(packed.substr(propertiesSize));
    if (length < 0 || length > std::ssize(stream) * kBestCompressionRatio) {
        throw CodecError("the LZMA head gives a length that the file cannot hold");
    }

    lzma_options_lzma options = ReadProperties(packed.substr(0, propertiesSize));
    // A dictionary longer than the content is never used, and a damaged head may ask for gigabytes.
    options.dict_size = std::min(options.dict_size, static_cast<std::uint32_t>(length));
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;  // other encoders end with a marker even so
    options.ext_size_low = static_cast<std::uint32_t>(length);
    options.ext_size_high = 0;
    RunCoder(&lzma_raw_decoder, options, stream, sink);
}

}  // namespace orvane
