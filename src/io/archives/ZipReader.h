#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "io/archives/ArchiveReader.h"
#include "io/codecs/Codec.h"

struct zip;

namespace orvane {

/// An open ZIP archive, whose entries can be read in any order. Damage throws `CodecError`. Belongs to one thread at a
/// time.
class ZipReader {
public:
    static ZipReader OpenFile(const std::filesystem::path& file);
    /// The bytes must outlive the reader.
    static ZipReader OpenBytes(std::string_view bytes);

    std::size_t Count() const;
    std::optional<std::size_t> Find(const std::string& name) const;
    ArchiveEntry Entry(std::size_t index) const;
    std::int64_t CompressedSize(std::size_t index) const;

    /// A wrong checksum shows only after the last piece.
    void Read(std::size_t index, const ByteSink& sink);
    std::string ReadAll(std::size_t index);

private:
    explicit ZipReader(zip* archive);

    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::string piece_ = std::string(kPieceSize, '\0');
};

}  // namespace orvane
