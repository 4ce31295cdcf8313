#include "io/archives/ArchiveReader.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <fstream>
#include <memory>

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include "engine/core/values/Format.h"
#include "io/LittleEndian.h"
#include "io/archives/ZipReader.h"
#include "io/codecs/GZIPHelper.h"

namespace orvane {
namespace {

using engine::Format;
using Kind = ArchiveEntry::Kind;

constexpr std::size_t kTarBlockSize = 512;
constexpr std::size_t kTarMagicOffset = 257;
constexpr std::int64_t kRarBlockHeadSize = 7;

/// Reads a file from its start, a piece at a time.
class FilePieces {
public:
    explicit FilePieces(const std::filesystem::path& file) : file_(file), input_(file, std::ios::binary) {
        if (!input_) throw engine::FileError("read", file, errno);
    }

    /// Empty at the end.
    std::string_view Next() {
        if (input_.read(piece_.data(), std::ssize(piece_)).bad()) throw engine::FileError("read", file_, errno);
        return {piece_.data(), static_cast<std::size_t>(input_.gcount())};
    }

private:
    std::filesystem::path file_;
    std::ifstream input_;
    std::string piece_ = std::string(kPieceSize, '\0');
};

/// Reads what a GZIP file holds from its start, a piece at a time.
struct GzipPieces {
    explicit GzipPieces(const std::filesystem::path& file) : packed(file) {}

    FilePieces packed;
    GzipReader reader{[this] { return packed.Next(); }};
};

/// The library hands out names in the thread's character set, and would spoil all that are not ASCII.
class Utf8Locale {
public:
    Utf8Locale() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)), before_(uselocale(utf8_)) {}
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
    ~Utf8Locale() {
        uselocale(before_);
        if (utf8_) freelocale(utf8_);
    }

private:
    locale_t utf8_;
    locale_t before_;
};

/// The checksum in the first file block at or after `position`, in a RAR file of the older format. The library stops
/// reading an entry just short of comparing it, and does not hand it out.
std::uint32_t RarChecksumAt(const std::filesystem::path& file, std::int64_t position) {
    constexpr char kFileBlock = 0x74;
    constexpr int kHasData = 0x8000;
    std::ifstream input(file, std::ios::binary);
    std::string block(20, '\0');
    const auto field = [&](std::size_t at, std::size_t size) {
        return static_cast<std::uint32_t>(Int32From(block.substr(at, size)));
    };
    // A block begins with its own checksum (2 bytes), its type (1), flags (2), its size (2) and that of its data (4).
    while (input.seekg(position).read(block.data(), std::ssize(block)) && field(5, 2) >= kRarBlockHeadSize) {
        if (block[2] == kFileBlock) return field(16, 4);
        position += std::int64_t{field(5, 2)} + ((field(3, 2) & kHasData) != 0 ? field(7, 4) : 0);
    }
    throw CodecError("an entry has no checksum");
}

/// A RAR or TAR archive, read from front to back.
class SequentialArchive {
public:
    /// `pieces` gives `length` bytes: those of the file, or what they inflate to.
    SequentialArchive(const std::filesystem::path& file, ByteSource pieces, std::int64_t length)
        : file_(file),
          pieces_(std::move(pieces)),
          length_(length),
          packing_(static_cast<double>(file_size(file)) / static_cast<double>(std::max<std::int64_t>(length, 1))) {
        if (!archive_) throw std::bad_alloc();
        archive_read_support_format_rar(archive_.get());
        archive_read_support_format_rar5(archive_.get());
        archive_read_support_format_tar(archive_.get());
        if (archive_read_open(archive_.get(), this, nullptr, &Supply, nullptr) != ARCHIVE_OK) Fail();
    }

    void Visit(const ArchiveVisitor& visitor) {
        while (archive_entry* header = NextHeader()) {
            const std::int64_t start = Position();
            // A sparse entry could claim any length, and fill the disk with zeros.
            if (IsTar() && archive_entry_size(header) > length_)
                throw CodecError("an entry is longer than the archive");
            visitor.onEntry(Describe(header), [this](const ByteSink& sink) { ReadContent(sink); });
            if (archive_read_data_skip(archive_.get()) != ARCHIVE_OK) Fail();

            const std::int64_t size = IsTar() ? archive_entry_size(header) : Position() - start;
            visitor.onEntryDone(static_cast<std::int64_t>(static_cast<double>(size) * packing_));
        }
        if (IsCut()) throw CodecError("the archive is cut");
    }

private:
    /// No exception may pass through the library.
    static la_ssize_t Supply(archive* handle, void* self, const void** data) {
        try {
            const std::string_view piece = static_cast<SequentialArchive*>(self)->pieces_();
            *data = piece.data();
            return std::ssize(piece);
        } catch (const std::exception& error) {
            archive_set_error(handle, EIO, "%s", error.what());
            return ARCHIVE_FATAL;
        }
    }

    static ArchiveEntry Describe(archive_entry* header) {
        const char* name = archive_entry_pathname(header);
        const auto type = archive_entry_hardlink(header) ? AE_IFLNK : archive_entry_filetype(header);
        return {name ? name : "", type == AE_IFREG ? Kind::File : type == AE_IFDIR ? Kind::Folder : Kind::Other};
    }

    [[noreturn]] void Fail() const {
        const char* reason = archive_error_string(archive_.get());
        throw CodecError(reason ? reason : "the archive is damaged");
    }

    bool IsTar() const { return (archive_format(archive_.get()) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_TAR; }
    bool IsOlderRar() const { return archive_format(archive_.get()) == ARCHIVE_FORMAT_RAR; }
    std::int64_t Position() const { return archive_filter_bytes(archive_.get(), 0); }

    /// Null after the last entry.
    archive_entry* NextHeader() {
        const Utf8Locale locale;
        archive_entry* header = nullptr;
        const int status = archive_read_next_header(archive_.get(), &header);
        if (status == ARCHIVE_EOF) return nullptr;
        if (status != ARCHIVE_OK) Fail();
        return header;
    }

    void ReadContent(const ByteSink& sink) {
        uLong checksum = 0;
        while (const la_ssize_t size = archive_read_data(archive_.get(), piece_.data(), piece_.size())) {
            if (size < 0) Fail();
            const std::string_view piece(piece_.data(), static_cast<std::size_t>(size));
            if (IsOlderRar()) checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(piece.data()), piece.size());
            sink(piece);
        }
        if (IsOlderRar() && checksum != RarChecksumAt(file_, archive_read_header_position(archive_.get()))) {
            throw CodecError("an entry's checksum is wrong");
        }
    }

    /// The library takes the end of the bytes for the end of the archive.
    bool IsCut() const {
        if (IsTar()) return Position() == archive_read_header_position(archive_.get());  // no end marker was read
        const std::int64_t left = length_ - Position();
        return IsOlderRar() && left > 0 && left < kRarBlockHeadSize;
    }

    std::filesystem::path file_;
    ByteSource pieces_;
    std::int64_t length_;
    double packing_;  ///< the file's bytes for each of `pieces_`
    std::string piece_ = std::string(kPieceSize, '\0');
    std::unique_ptr<archive, decltype(&archive_read_free)> archive_{archive_read_new(), &archive_read_free};
};

void ReadZip(const std::filesystem::path& file, const ArchiveVisitor& visitor) {
    ZipReader zip = ZipReader::OpenFile(file);
    for (std::size_t i = 0; i < zip.Count(); ++i) {
        visitor.onEntry(zip.Entry(i), [&](const ByteSink& sink) { zip.Read(i, sink); });
        visitor.onEntryDone(zip.CompressedSize(i));
    }
}

void ReadGzip(const std::filesystem::path& file, std::int64_t packedLength, const ArchiveVisitor& visitor) {
    // The only checksum is at the very end, so no entry can be trusted before all has been read once.
    GzipPieces trial(file);
    std::string head;
    std::int64_t length = 0;
    trial.reader.ReadAll([&](std::string_view piece) {
        visitor.onChecking();
        head += piece.substr(0, kTarBlockSize - head.size());
        length += std::ssize(piece);
    });

    GzipPieces content(file);
    if (head.size() == kTarBlockSize && head.substr(kTarMagicOffset).starts_with("ustar")) {
        return SequentialArchive(
                   file, [&] { return content.reader.Next(); }, length)
            .Visit(visitor);
    }
    const std::string name = trial.reader.FileName();
    visitor.onEntry({name.empty() ? file.stem().native() : name},
                    [&](const ByteSink& sink) { content.reader.ReadAll(sink); });
    visitor.onEntryDone(packedLength);
}

}  // namespace

void ArchiveEntry::RequireFileOrFolder() const {
    if (kind == Kind::Other) throw CodecError(Format("the entry \"{0}\" is a link or a device", name));
}

void ReadArchive(const std::filesystem::path& file, const ArchiveVisitor& visitor) {
    const std::string start(FilePieces(file).Next().substr(0, 4));
    const auto length = static_cast<std::int64_t>(file_size(file));
    try {
        if (start == "PK\3\4" || start == "PK\5\6") return ReadZip(file, visitor);
        // Zeros would pass for an empty TAR archive, and they are what a loss of power may leave of any file.
        if (start.starts_with('\0')) throw CodecError("it is no archive");
        if (start.starts_with("\x1F\x8B")) return ReadGzip(file, length, visitor);
        FilePieces pieces(file);
        SequentialArchive(
            file, [&] { return pieces.Next(); }, length)
            .Visit(visitor);
    } catch (const CodecError& error) {
        throw CodecError(Format("{0}: {1}", file, error.what()));
    }
}

}  // namespace orvane
