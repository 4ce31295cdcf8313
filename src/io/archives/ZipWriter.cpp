#include "io/archives/ZipWriter.h"

#include <memory>
#include <utility>

#include <sys/stat.h>
#include <zip.h>

#include "engine/core/Files.h"
#include "engine/core/values/Format.h"
#include "io/codecs/Codec.h"

namespace orvane {
namespace {

using namespace std::string_view_literals;

/// An end record and nothing else. The library will not write it: it deletes an archive without entries.
constexpr std::string_view kEmptyArchive = "PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv;

/// Noon of 2 January 1980 in the archive's own form, which knows no time zones.
constexpr zip_uint16_t kFixedTime = 12 << 11;
constexpr zip_uint16_t kFixedDate = 1 << 5 | 2;
constexpr zip_uint32_t kFileAttributes = zip_uint32_t{S_IFREG | 0644} << 16;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Source Owned(zip_source_t* source) {
    if (!source) throw std::bad_alloc();
    return {source, &zip_source_free};
}

Source SourceOf(std::string_view bytes) {
    return Owned(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

}  // namespace

/// A file or a buffer that an archive is written to.
class ZipWriter::Output {
public:
    Output(zip_source_t& target, int level)
        : archive_(zip_open_from_source(&target, ZIP_CREATE | ZIP_TRUNCATE, nullptr), &zip_discard), level_(level) {
        if (!archive_) throw CodecError("cannot start a ZIP archive");
        zip_source_keep(&target);  // the archive has taken the caller's share
    }

    void Write(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) Add(entry);
        Check(zip_close(archive_.get()) == 0, "it");
        std::ignore = archive_.release();  // closing has freed it
    }

private:
    void Check(bool succeeded, std::string_view what) const {
        if (succeeded) return;
        throw CodecError(engine::Format("ZIP archive: cannot write {0}: {1}", what, zip_strerror(archive_.get())));
    }

    void Add(const Entry& entry) {
        zip_t* archive = archive_.get();
        const auto* file = std::get_if<std::filesystem::path>(&entry.content);
        Source source = file ? Source(zip_source_file(archive, file->c_str(), 0, -1), &zip_source_free)
                             : SourceOf(std::get<std::string_view>(entry.content));
        Check(source != nullptr, entry.name);
        const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_GUESS);
        Check(added >= 0, entry.name);
        std::ignore = source.release();  // the archive owns it now

        const auto index = static_cast<zip_uint64_t>(added);
        const zip_int32_t method = level_ == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        const int timed = entry.time ? zip_file_set_mtime(archive, index, *entry.time, 0)
                                     : zip_file_set_dostime(archive, index, kFixedTime, kFixedDate, 0);
        Check(timed == 0 && zip_set_file_compression(archive, index, method, static_cast<zip_uint32_t>(level_)) == 0 &&
                  zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kFileAttributes) == 0,
              entry.name);
    }

    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
    int level_;
};

ZipWriter::ZipWriter(int level) : level_(level) {
    if (level < 0 || level > 9) throw CodecError(engine::Format("{0} is not a deflate level", level));
}

void ZipWriter::Add(std::string name, std::string_view bytes) {
    entries_.push_back({std::move(name), bytes});
}

void ZipWriter::AddFile(std::string name, std::filesystem::path file, std::optional<std::time_t> time) {
    entries_.push_back({std::move(name), std::move(file), time});
}

std::string ZipWriter::Bytes() const {
    if (entries_.empty()) return std::string(kEmptyArchive);
    const Source buffer = SourceOf({});
    Output(*buffer, level_).Write(entries_);

    zip_stat_t status;
    if (zip_source_stat(buffer.get(), &status) != 0 || zip_source_open(buffer.get()) != 0) {
        throw CodecError("cannot read a ZIP archive back");
    }
    std::string bytes(status.size, '\0');
    if (zip_source_read(buffer.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
        throw CodecError("cannot read a ZIP archive back");
    }
    return bytes;
}

void ZipWriter::Save(const std::filesystem::path& file) const {
    if (entries_.empty()) return engine::ReplaceFile(file, kEmptyArchive);
    if (file.has_parent_path()) create_directories(file.parent_path());
    const Source target = Owned(zip_source_file_create(file.c_str(), 0, -1, nullptr));
    Output(*target, level_).Write(entries_);
}

}  // namespace orvane
