/*
 * Moves ZIP data between memory, files and folders by way of ZipWriter and ZipReader. The folder
 * forms go file by file: one lists names, adds each file with its time and saves at the end, the
 * other walks the entries in index order and writes them below the target. The byte forms share
 * one convention, a single entry that is read back by its index and not by its name.
 */
#include "io/codecs/ZIPHelper.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "io/Paths.h"
#include "io/archives/ZipReader.h"
#include "io/archives/ZipWriter.h"

namespace orvane {
namespace {

/// The earlier of the file's creation and its last write; not every file system keeps the first.
std::time_t EntryTimeOf(const std::string& file) {
    struct statx status {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0) {
        throw engine::FileError("read", file, errno);
    }
    // The call can succeed without a creation time, so the mask is asked first; an unfilled field
    // could otherwise win the minimum.
    const bool knowsCreation = (status.stx_mask & STATX_BTIME) != 0;
    return knowsCreation ? std::min(status.stx_btime.tv_sec, status.stx_mtime.tv_sec) : status.stx_mtime.tv_sec;
}

}  // namespace

void ZIPHelper::ZipCompress(const std::string& dir, const std::filesystem::path& toFileName,
                            std::string_view searchPattern, int compressionLevel) {
    const std::vector<std::string> names = ListEntryNames(dir, searchPattern);
    // The line ends with the separator and the alternative one, which are the same here.
    engine::Log::Plain("{0}___{1}:/:/", dir, names.size());
    ZipWriter zip(compressionLevel);
    // The parts are joined without a separator because the name is the path less the text of dir:
    // with "data", the file data/a.txt is listed as "/a.txt".
    for (const std::string& name : names) zip.AddFile(name, dir + name, EntryTimeOf(dir + name));
    zip.Save(toFileName);
}

void ZIPHelper::ZipDecompress(const std::filesystem::path& zipFile, const std::filesystem::path& targetPath) {
    create_directories(targetPath);
    ZipReader zip = ZipReader::OpenFile(zipFile);
    for (std::size_t i = 0; i < zip.Count(); ++i) {
        const ArchiveEntry entry = zip.Entry(i);
        // This comes before a path is made from the name. A throw here leaves the entries already
        // extracted on disk.
        entry.RequireFileOrFolder();
        if (entry.kind == ArchiveEntry::Kind::File) {
            WriteToFile(JoinEntryName(targetPath, entry.name), [&](const ByteSink& sink) { zip.Read(i, sink); });
        } else if (entry.name != "/") {
            // The entry "/" stands for the target folder itself, which exists by now.
            create_directories(JoinEntryName(targetPath, entry.name));
        }
    }
}

std::string ZIPHelper::Encode(std::string_view bytes) {
    ZipWriter zip;
    zip.Add("___", bytes);
    return zip.Bytes();
}

void ZIPHelper::Decode(std::string_view packed, const ByteSink& sink) {
    ZipReader::OpenBytes(packed).Read(0, sink);
}

}  // namespace orvane
