#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "io/codecs/Codec.h"

namespace orvane {

/// What an archive says of one of its entries. None of it can be trusted.
struct ArchiveEntry {
    enum class Kind { File, Folder, Other };

    std::string name;
    Kind kind = Kind::File;  ///< `Other` is a link, a device or the like

    /// Throws `CodecError` for an entry of the kind `Other`, through which later entries could reach any file.
    void RequireFileOrFolder() const;
};

/// Hears of an archive's entries in their order, and is told after each how many bytes of the archive it took.
/// `content` throws when the entry is damaged, at the latest after its last piece; it need not be called.
struct ArchiveVisitor {
    std::function<void(const ArchiveEntry& entry, const ByteProducer& content)> onEntry;
    std::function<void(std::int64_t compressedSize)> onEntryDone;
    /// Called now and then while the archive is checked before its first entry; it may throw to end the reading.
    std::function<void()> onChecking;
};

/// Streams a ZIP, RAR, TAR or GZIP file, told apart by content. A GZIP file holds a TAR archive, or else one file.
/// Throws when the file is missing, damaged, cut or of no such kind. Any thread.
void ReadArchive(const std::filesystem::path& file, const ArchiveVisitor& visitor);

}  // namespace orvane
