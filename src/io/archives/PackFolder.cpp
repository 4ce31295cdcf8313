/*
 * Packs a folder tree into one file and unpacks it again. A pack starts with a byte that tells
 * whether it is compressed and the number of entries; then each entry has its path, the length of
 * its data, the data and, if compressed, the source length. `Pack2` writes this layout and
 * `PackReader` takes it apart in the same order, so the two must change together. `Unpacking` runs
 * the loop over the entries, while `Unpack` and `Unpack2` give it the step that writes a file.
 * `Pack3` and `Unpack3` go through a plain pack beside the ZIP file.
 */
#include "io/archives/PackFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>

#include "app/Threader.h"
#include "engine/core/Files.h"
#include "engine/core/Memory.h"
#include "engine/core/Threads.h"
#include "io/FileTool.h"
#include "io/LittleEndian.h"
#include "io/Paths.h"
#include "io/codecs/Codec.h"
#include "io/codecs/ZIPHelper.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using engine::Format;

/// Entries below this length share one buffer, and each longer one is followed by a garbage collection.
constexpr int kLargeEntry = 5 * 1024 * 1024;
// Added when the buffer grows, so that a later entry up to this much longer needs no new one.
constexpr std::size_t kBufferSlack = 512'000;

// A path's length is written in groups of seven bits, the lowest first, each with a flag that another follows.
constexpr unsigned kGroupBits = 7;
// This is 128: the flag bit itself, and also the first length that needs a second group.
constexpr unsigned kMoreGroups = 1U << kGroupBits;
// Five groups carry 35 bits, enough for any 32-bit length, and the limit ends the loop on damaged
// bytes.
constexpr unsigned kMostGroups = 5;

// A length of 300 becomes the bytes 0xAC and 0x02: the low seven bits are 44, plus the flag 128
// gives 172, and 300 >> 7 is 2. The cast drops what lies above the eighth bit.
std::string PathBytes(std::string_view path) {
    std::string bytes;
    std::size_t length = path.size();
    for (; length >= kMoreGroups; length >>= kGroupBits) bytes += static_cast<char>(length | kMoreGroups);
    bytes += static_cast<char>(length);
    return bytes.append(path);
}

// Compares from the last dot on, case included, so "/a.tar.gz" is left out by ".gz" but not by
// ".tar.gz". The search stops at a slash too, lest a dot in a folder's name count: "/a.b/readme"
// gives "/readme".
bool IsExcluded(std::string_view name, const PackFolder::Excludes& excludes) {
    const std::size_t dot = name.find_last_of("./");
    if (!excludes || dot == std::string_view::npos) return false;
    return std::ranges::find(*excludes, name.substr(dot)) != excludes->end();
}

/// The plain pack that stands beside a ZIP-wrapped one while that is written or read.
fs::path UnwrappedPath(const fs::path& pack) {
    return pack.native() + "old";
}

struct Entry {
    std::string path;
    std::string data;
    int sourceLength = 0;  ///< 0 in a pack that is not compressed
};

/// Reads a pack's entries, checking every length against the file before it allocates.
class PackReader {
public:
    explicit PackReader(const fs::path& file) : file_(file), input_(file, std::ios::binary) {
        if (!input_) throw engine::FileError("read", file, errno);
        // Must be set before the first `Take`, which checks against `left_`.
        left_ = length_ = StoredLength(file_size(file));
        compressed_ = Take(1).front() != 0;
        // The count itself is not held against the file's size. Too high a count makes a later
        // `Take` fail at the end.
        entriesLeft_ = TakeLength();
    }

    int Length() const { return length_; }
    bool IsCompressed() const { return compressed_; }

    /// None after the last entry.
    std::optional<Entry> Next() {
        // Surplus bytes are noticed only here, after the entries have been handed out and their
        // files written.
        if (entriesLeft_ == 0) {
            if (left_ > 0) Fail("there is more than its count announces");
            return std::nullopt;
        }
        --entriesLeft_;
        Entry entry;
        entry.path = TakePath();
        entry.data = Take(TakeLength());
        entry.sourceLength = compressed_ ? TakeLength() : 0;
        // `Unpack` sizes its buffer by this number, so a claim that the stored data could not bear
        // out is refused. Up to 5 MiB passes whatever the data, as the buffer starts at that size.
        if (entry.sourceLength > std::max<std::int64_t>(kLargeEntry, std::ssize(entry.data) * kBestCompressionRatio)) {
            Fail("an entry cannot hold its source length");
        }
        return entry;
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw CodecError(Format("the folder pack {0} is damaged: {1}", file_, problem));
    }

    // The size must not be negative. `TakeLength` refuses such numbers, and `TakePath` adds up
    // only positive parts.
    std::string Take(std::int64_t size) {
        if (size > left_) Fail("it ends too early");
        left_ -= size;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (!input_.read(bytes.data(), size)) throw engine::FileError("read", file_, errno);
        return bytes;
    }

    int TakeLength() {
        const int length = Int32From(Take(kInt32Size));
        if (length < 0) Fail("a length is negative");
        return length;
    }

    std::string TakePath() {
        std::int64_t length = 0;
        for (unsigned group = 0; group < kMostGroups; ++group) {
            const auto byte = static_cast<unsigned char>(Take(1).front());
            // The remainder strips the flag. The fifth group is shifted by 28 and can reach bit
            // 34, hence the 64-bit type.
            length |= std::int64_t{byte % kMoreGroups} << group * kGroupBits;
            if (byte < kMoreGroups) return Take(length);
        }
        Fail("a path's length does not end");
    }

    fs::path file_;
    std::ifstream input_;
    int length_ = 0;
    std::int64_t left_ = 0;
    int entriesLeft_ = 0;
    bool compressed_ = false;
};

/// What the two readers do alike.
struct Unpacking {
    void Run(PackReader& pack) const {
        const std::stop_token stop = Threader::StopToken();
        int done = 0;
        std::int64_t sourceSize = 0;
        while (const std::optional<Entry> entry = pack.Next()) {
            // The entry just read is dropped: its path is not recorded and its file not written.
            // Files written before stay.
            if (stop.stop_requested()) return;
            // Recorded before the checks below, so the list also names files that are kept as they
            // are.
            if (filepaths) filepaths->push_back(entry->path);
            const fs::path target = JoinEntryName(outputpath, entry->path);
            if (isOver || !engine::IsFile(target)) write(*entry, target);
            // Goes by the source length, which is 0 throughout a pack that is not compressed.
            if (entry->sourceLength >= kLargeEntry) {
                if (onLargeEntry) onLargeEntry(*entry);
                engine::CollectGarbage();
            }
            // Comes after the file is written but before its bytes are counted: stored sizes of
            // 100 and 50 report 0, then 100. Heads and paths are not counted, so `done` reaches
            // the total only in the last report.
            if (progress) progress(done, pack.Length());
            done += StoredLength(entry->data.size());
            sourceSize += entry->sourceLength;
            if (sleep) engine::SleepFor(std::chrono::milliseconds(1), stop);
        }
        if (progress) progress(pack.Length(), pack.Length());
        PackFolder::Print(closingLine, done, sourceSize);
        engine::CollectGarbage();
    }

    // A reference, like `progress`, so this object must not outlive the call whose arguments it
    // holds.
    const fs::path& outputpath;
    const PackFolder::Progress& progress;
    std::vector<std::string>* filepaths;
    bool isOver;
    bool sleep;
    std::string_view closingLine;
    // Must be set before `Run`, which calls it without a check; `onLargeEntry` may stay empty.
    std::function<void(const Entry&, const fs::path& target)> write;
    std::function<void(const Entry&)> onLargeEntry;
};

}  // namespace

int PackFolder::Pack(const std::string& folderpath, const fs::path& upkfilepath, const Excludes& excludes,
                     const Encoder& compressFunc) {
    // Done before the files are listed, so it happens even when there is nothing to pack.
    FileTool::CreateDirectory(upkfilepath);
    return Pack2(folderpath, upkfilepath, excludes, compressFunc);
}

int PackFolder::Pack2(const std::string& folderpath, const fs::path& upkfilepath, const Excludes& excludes,
                      const Encoder& compressFunc) {
    Print("Pack:folderpath={0},upkfilepath={1},excludes={2}", folderpath, upkfilepath,
          excludes ? fmt::to_string(fmt::join(*excludes, ",")) : "null");
    std::vector<std::string> names = ListEntryNames(folderpath, "*.*");
    std::erase_if(names, [&](const std::string& name) { return IsExcluded(name, excludes); });
    // Leaves before the replacement is begun, so a pack that already stands at this path is
    // untouched.
    if (names.empty()) return 0;

    RequireFolderOf(upkfilepath);
    engine::FileReplacement pack(upkfilepath);
    int packSize = 0;
    // All output passes through here, which keeps `packSize` equal to the pack's length.
    const auto write = [&](std::string_view bytes) {
        packSize = StoredLength(static_cast<std::size_t>(packSize) + bytes.size());
        pack.Write(bytes);
    };
    write((compressFunc ? '\1' : '\0') + Int32Bytes(StoredLength(names.size())));

    std::size_t sourceSize = 0;
    std::size_t storedSize = 0;
    for (const std::string& name : names) {
        std::string data = engine::ReadFile(folderpath + name);
        // Taken before the encoder's result replaces `data`; the decoder needs this length later.
        const std::size_t sourceLength = data.size();
        if (compressFunc) data = compressFunc(data);
        write(PathBytes(name) + Int32Bytes(StoredLength(data.size())));
        write(data);
        if (compressFunc) write(Int32Bytes(StoredLength(sourceLength)));
        sourceSize += sourceLength;
        storedSize += data.size();
    }
    // Until this call the new pack does not take the old one's place, so a failing read or encoder
    // leaves the old one.
    pack.Commit();
    Print("Pack sources size={0},files size={1},upk size={2},count={3}", sourceSize, storedSize, packSize,
          names.size());
    engine::CollectGarbage();
    return packSize;
}

int PackFolder::Pack3(const std::string& folderpath, const fs::path& upkfilepath, const Excludes& excludes,
                      const Encoder& compressFunc) {
    const fs::path unwrapped = UnwrappedPath(upkfilepath);
    if (Pack(folderpath, unwrapped, excludes, compressFunc) == 0) return 0;
    ZIPHelper::Compress(unwrapped, upkfilepath);
    FileTool::DeleteFile(unwrapped);
    // The answer is the length of the ZIP file, not that of the plain pack inside it.
    return StoredLength(file_size(upkfilepath));
}

void PackFolder::Unpack(const fs::path& upkfilepath, const fs::path& outputpath, const Progress& progress,
                        const Decoder& deCompressFunc, std::vector<std::string>* filepaths, bool isOver, bool sleep) {
    Print("Unpack:upkfilepath={0},outputpath={1},deCompressFunc={2}", upkfilepath, outputpath,
          deCompressFunc != nullptr);
    PackReader pack(upkfilepath);
    std::string buffer;
    Unpacking unpacking{outputpath, progress, filepaths, isOver, sleep, "Unpack upk size={0},extra size={1}"};
    unpacking.write = [&](const Entry& entry, const fs::path& target) {
        // Without a decoder, compressed entries are written just as they are stored.
        if (!deCompressFunc || !pack.IsCompressed()) return engine::ReplaceFile(target, entry.data);
        const auto length = static_cast<std::size_t>(entry.sourceLength);
        if (buffer.empty()) buffer.resize(kLargeEntry);
        // A new string, not a resize, spares copying the old content. A 6 MiB entry gets 6,291,456
        // + 512,000 = 6,803,456 bytes.
        if (buffer.size() < length) buffer = std::string(length + kBufferSlack, '\0');
        deCompressFunc(entry.data, entry.sourceLength, buffer);
        // Beyond `length` the buffer may still hold bytes of an earlier, longer entry.
        engine::ReplaceFile(target, {buffer.data(), length});
    };
    unpacking.Run(pack);
}

void PackFolder::Unpack2(const fs::path& upkfilepath, const fs::path& outputpath, const Progress& progress,
                         const FileWriter& deCompressFunc, std::vector<std::string>* filepaths, bool isOver) {
    Print("Unpack2:upkfilepath={0},outputpath={1},deCompressFunc={2}", upkfilepath, outputpath,
          deCompressFunc != nullptr);
    PackReader pack(upkfilepath);
    Unpacking unpacking{outputpath, progress, filepaths, isOver, false, "Unpack2 upk size={0},extra size={1}"};
    unpacking.write = [&](const Entry& entry, const fs::path& target) {
        // Unlike in `Unpack`, the callback gets the entries of an uncompressed pack as well.
        if (!deCompressFunc) return engine::ReplaceFile(target, entry.data);
        // The callback creates the file itself, so the folder has to be prepared first.
        FileTool::CreateDirectory(target);
        deCompressFunc(entry.data, target);
    };
    unpacking.onLargeEntry = [](const Entry& entry) {
        Print("Unpack2 max file={0},extra size={1}", entry.path, entry.sourceLength);
    };
    unpacking.Run(pack);
}

void PackFolder::Unpack3(const fs::path& upkfilepath, const fs::path& outputpath, const Progress& progress,
                         const Decoder& deCompressFunc, std::vector<std::string>* filepaths, bool isOver, bool sleep) {
    const fs::path unwrapped = UnwrappedPath(upkfilepath);
    ZIPHelper::DeCompress(upkfilepath, unwrapped);
    Unpack(unwrapped, outputpath, progress, deCompressFunc, filepaths, isOver, sleep);
    // `Unpack` has closed its reader by now. It also returns normally when stopped early, so the
    // plain pack is deleted then too.
    FileTool::DeleteFile(unwrapped);
}

}  // namespace orvane
