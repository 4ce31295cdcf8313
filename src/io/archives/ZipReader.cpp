#include "io/archives/ZipReader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>

#include <sys/stat.h>
#include <zip.h>

#include "engine/core/values/Format.h"

namespace orvane {
namespace {

using engine::Format;
using Kind = ArchiveEntry::Kind;

/// Where the first entry's flags stand, and the one among them for sizes that follow the content.
constexpr std::size_t kFlagsOffset = 6;
constexpr char kSizesFollow = 0x08;

/// Opens an archive of which `start` is the first bytes.
zip_t* Open(zip_source_t* source, std::string_view start) {
    if (!source) throw std::bad_alloc();
    // No checksum covers the names, so each is compared with its second copy. That check refuses sound archives that
    // were written as a stream, so those go without it.
    const bool streamed = start.size() > kFlagsOffset && (start[kFlagsOffset] & kSizesFollow) != 0;
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | (streamed ? 0 : ZIP_CHECKCONS), &error);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (archive) return archive;
    zip_source_free(source);
    throw CodecError("cannot open the ZIP archive: " + reason);
}

zip_stat_t StatusOf(zip_t* archive, std::size_t index) {
    zip_stat_t status;
    if (zip_stat_index(archive, index, 0, &status) != 0) {
        throw CodecError(Format("the ZIP archive has no entry number {0}", index));
    }
    return status;
}

}  // namespace

ZipReader::ZipReader(zip* archive) : archive_(archive, &zip_discard) {}

ZipReader ZipReader::OpenFile(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw engine::FileError("read", file, errno);
    std::string start(kFlagsOffset + 1, '\0');
    if (!input.read(start.data(), std::ssize(start))) throw CodecError("the ZIP archive is cut");
    return ZipReader(Open(zip_source_file_create(file.c_str(), 0, -1, nullptr), start));
}

ZipReader ZipReader::OpenBytes(std::string_view bytes) {
    // The library would take no bytes for an archive without entries.
    if (bytes.empty()) throw CodecError("the ZIP archive is cut");
    return ZipReader(Open(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), bytes));
}

std::size_t ZipReader::Count() const {
    return static_cast<std::size_t>(zip_get_num_entries(archive_.get(), 0));
}

std::optional<std::size_t> ZipReader::Find(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
    return index < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(index));
}

ArchiveEntry ZipReader::Entry(std::size_t index) const {
    ArchiveEntry entry{StatusOf(archive_.get(), index).name};
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive_.get(), index, 0, &system, &attributes);
    const mode_t type = system == ZIP_OPSYS_UNIX ? attributes >> 16 & S_IFMT : 0;

    if (type != 0 && type != S_IFREG && type != S_IFDIR) {
        entry.kind = Kind::Other;
    } else if (entry.name.ends_with('/') || entry.name.ends_with('\\')) {
        entry.kind = Kind::Folder;
    }
    return entry;
}

std::int64_t ZipReader::CompressedSize(std::size_t index) const {
    const zip_uint64_t size = StatusOf(archive_.get(), index).comp_size;
    return static_cast<std::int64_t>(std::min<zip_uint64_t>(size, std::numeric_limits<std::int64_t>::max()));
}

void ZipReader::Read(std::size_t index, const ByteSink& sink) {
    const zip_stat_t status = StatusOf(archive_.get(), index);
    const auto fail = [&](std::string_view reason) {
        throw CodecError(Format("cannot read the entry \"{0}\": {1}", status.name, reason));
    };
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_.get(), index, 0),
                                                                  &zip_fclose);
    if (!file) fail(zip_strerror(archive_.get()));

    zip_uint64_t left = status.size;
    while (const zip_int64_t size = zip_fread(file.get(), piece_.data(), piece_.size())) {
        if (size < 0) fail(zip_file_strerror(file.get()));
        if (static_cast<zip_uint64_t>(size) > left) fail("it is longer than announced");
        left -= static_cast<zip_uint64_t>(size);
        sink({piece_.data(), static_cast<std::size_t>(size)});
    }
    if (left > 0) fail("it is shorter than announced");
}

std::string ZipReader::ReadAll(std::size_t index) {
    std::string bytes;
    Read(index, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

}  // namespace orvane
