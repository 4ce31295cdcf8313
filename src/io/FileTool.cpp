/*
 * Reads, writes, lists, copies and moves local files, and fetches text from an address. The
 * helpers throw on failure; `Logged` wraps an operation, logs what it throws and answers an empty
 * value, while calls that do without a handler let the exception out. Paths from callers are
 * tested for a NUL by `PathOf` or by the `IsExist...` calls before they are acted on. Whatever
 * changes a folder lists its entries first, and the calls that move or rename share `Rename`,
 * which also works across volumes.
 */
#include "io/FileTool.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/logging/Logger.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/values/Text.h"
#include "engine/web/Download.h"
#include "io/Paths.h"
#include "io/codecs/LZMAHelper.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using engine::FileError;
using engine::IsFile;
using engine::IsFolder;
using engine::Log;
using namespace std::string_view_literals;

/// The system would stop reading the path at a NUL, and act on another file than the one named.
fs::path PathOf(const std::string& text) {
    if (text.find('\0') != std::string::npos) throw FileError("a path holds a NUL character");
    return text;
}

/// What the operation answers; after a failure, which is logged, the neutral value of that type.
template <class Operation>
auto Logged(Operation operation) -> decltype(operation()) {
    try {
        return operation();
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
        // Gives false, 0, none or an empty list; for an operation without a result it is `void()`,
        // which may be returned as well.
        return decltype(operation())();
    }
}

FileRecord RecordOf(const fs::path& path, bool exists) {
    // `file_size` throws for a missing path, so it is asked only about files.
    const auto length = static_cast<std::int64_t>(IsFile(path) ? file_size(path) : 0);
    return {exists, length, path.filename(), absolute(path).lexically_normal()};
}

/// A folder's files or subfolders. They are all listed before the caller changes any.
std::vector<fs::path> Children(const fs::path& folder, bool (*isWanted)(const fs::path&)) {
    std::vector<fs::path> children;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (isWanted(entry.path())) children.push_back(entry.path());
    }
    // The system lists a folder in no fixed order; sorting makes the result the same on each run.
    std::ranges::sort(children);
    return children;
}

/// Links are not followed into: they could lead out of the tree, or round in a circle.
bool IsRealFolder(const fs::path& path) {
    // `symlink_status` describes the link itself, where `status` would describe the folder it
    // points to.
    return is_directory(symlink_status(path));
}

void Write(const std::string& path, std::string_view bytes, bool append) {
    const fs::path file = PathOf(path);
    // Turns down a path that ends in a slash, and one that names a folder or a device.
    if (!file.has_filename() || (exists(file) && !IsFile(file))) throw FileError("write", file, EINVAL);
    if (!append) return engine::ReplaceFile(file, bytes);
    // Makes only the folder part of the path; opening a file for appending does not create
    // folders.
    FileTool::CreateDirectory(path);
    std::ofstream output(file, std::ios::binary | std::ios::app);
    // Flushed here so that a full disk shows up as a failure now; the stream's destructor would
    // swallow it.
    if (!(output << bytes << std::flush)) throw FileError("append to", file, errno);
}

std::optional<std::string> ReadIfThere(const std::string& path) {
    return Logged([&]() -> std::optional<std::string> {
        // A missing file is an ordinary answer and leaves no line; only a read that fails is
        // logged, and it too ends as none.
        if (!FileTool::IsExistFile(path)) return std::nullopt;
        return engine::ReadFile(path);
    });
}

/// UTF-16 or UTF-32, by the size of its units, as UTF-8.
std::string DecodeWideText(std::string_view bytes, std::size_t unitSize, bool bigEndian) {
    const auto unitAt = [&](std::size_t at) {
        char32_t unit = 0;
        // A last unit that is cut off becomes one replacement character. The same answer serves
        // the look ahead past the end, since it is not a low half.
        if (at + unitSize > bytes.size()) return engine::kReplacementCharacter;
        for (std::size_t i = 0; i < unitSize; ++i) {
            // The most significant byte goes in first. For the bytes 41 00 in little-endian order,
            // index 1 is read before index 0, which gives 0x0041.
            unit = unit << 8 | static_cast<unsigned char>(bytes[at + (bigEndian ? i : unitSize - 1 - i)]);
        }
        return unit;
    };
    constexpr char32_t kHighHalf = 0xD800;
    constexpr char32_t kLowHalf = 0xDC00;
    // Each kind of half fills a block of 0x400 values, so the bits above the lowest ten identify
    // it: 0xD83D and 0xD800 both give 0x36, 0xDC00 gives 0x37.
    const auto isHalf = [](char32_t unit, char32_t half) { return unit >> 10 == half >> 10; };

    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += unitSize) {
        char32_t character = unitAt(at);
        if (unitSize == 2 && isHalf(character, kHighHalf) && isHalf(unitAt(at + unitSize), kLowHalf)) {
            // The second half is used up here, on top of the loop's own step, so it is not decoded
            // again by itself.
            at += unitSize;
            // Each half carries ten bits. For 0xD83D and 0xDE00 that is 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600.
            character = 0x10000 + ((character - kHighHalf) << 10) + (unitAt(at) - kLowHalf);
        }
        // A half that is still here has no partner, and UTF-8 may not hold it; UTF-32 can also
        // hold values beyond the last character.
        const bool isValid = character <= 0x10FFFF && !isHalf(character, kHighHalf) && !isHalf(character, kLowHalf);
        engine::AppendCharacter(text, isValid ? character : engine::kReplacementCharacter);
    }
    return text;
}

std::string DecodeText(std::string_view bytes) {
    // The longer marks come first, since one of them begins like a shorter one.
    for (const std::string_view mark : {"\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv}) {
        // The length of the mark doubles as the unit size, 2 for UTF-16 and 4 for UTF-32, and a
        // mark that begins with FF means little-endian.
        if (bytes.starts_with(mark)) return DecodeWideText(bytes.substr(mark.size()), mark.size(), mark[0] != '\xFF');
    }
    // Text without one of these marks is taken as UTF-8 and is not checked.
    return std::string(engine::WithoutByteOrderMark(bytes));
}

std::vector<std::string> ListMatches(const fs::path& folder, std::string_view pattern, SearchScope scope) {
    std::vector<std::string> paths;
    if (scope == SearchScope::AllFolders) {
        for (const std::string& name : ListEntryNames(folder, pattern)) paths.push_back(folder.native() + name);
        return paths;
    }
    for (const fs::path& file : Children(folder, IsFile)) {
        if (MatchesPattern(file.filename().native(), pattern)) paths.push_back(file);
    }
    return paths;
}

/// Renames, or copies and deletes where the two paths lie on different volumes.
void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    rename(from, to, error);
    if (!error) return;
    // Only a move between volumes is worth another try by copying; other errors would meet the
    // copy too, or be hidden by it.
    if (error != std::errc::cross_device_link) throw FileError("move", from, error.value());
    copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Reached only when the whole copy has succeeded, since `copy` throws; until then the source
    // is untouched.
    remove_all(from);
}

/// Makes the target folder and hands each file of the source to `transfer`; then does the same for each subfolder.
void ForEachInTree(const fs::path& source, const fs::path& target,
                   const std::function<void(const fs::path& from, const fs::path& to)>& transfer,
                   const std::function<void(const fs::path& folder)>& leave) {
    RequireFolder(source);
    // A tree that is copied or moved into itself would grow until the disk is full.
    const fs::path way = weakly_canonical(absolute(target)).lexically_relative(canonical(source));
    // The way from source to target must begin by going up. From /a to /c it is "../c", which
    // passes; to /a/b it is "b" and to /a itself ".", which are refused. The target is resolved
    // weakly because it may not exist yet.
    if (*way.begin() != "..") throw FileError(engine::Format("{0} lies inside {1}", target, source));

    create_directories(target);
    for (const fs::path& file : Children(source, IsFile)) transfer(file, target / file.filename());
    for (const fs::path& folder : Children(source, IsRealFolder)) {
        ForEachInTree(folder, target / folder.filename(), transfer, leave);
    }
    // Called after the files and subfolders are done, so that a move finds the folder emptied and
    // can remove it.
    if (leave) leave(source);
}

}  // namespace

bool FileTool::IsExistDirectory(const std::string& directoryPath) {
    // A NUL answers false here instead of throwing, so callers can use this as a plain test
    // outside `Logged`.
    return directoryPath.find('\0') == std::string::npos && IsFolder(directoryPath);
}

bool FileTool::IsExistFile(const std::string& filePath) {
    return filePath.find('\0') == std::string::npos && IsFile(filePath);
}

bool FileTool::IsAbsolutePath(std::string_view filePath) {
    return filePath.find("://") != std::string_view::npos;
}

std::optional<FileRecord> FileTool::GetFileInfo(const std::string& path) {
    // A missing file still gets a record, with `exists` false and a length of 0; none is kept for
    // a failure.
    return Logged([&] { return std::optional(RecordOf(PathOf(path), IsFile(path))); });
}

std::int64_t FileTool::GetFileSize(const std::string& path) {
    // Does not use `Logged`, because the path is to be logged ahead of the error.
    try {
        return RecordOf(PathOf(path), IsFile(path)).length;
    } catch (const std::exception& error) {
        Log::Plain(path);
        Logger::LogError(error.what());
        return 0;
    }
}

std::optional<std::string> FileTool::ReadBytesFromFile(const std::string& path) {
    // This only reports; an empty path names no file, so the read below answers none by itself.
    if (path.empty()) Logger::LogError("FileTool.readBytesFromFile(),args Error");
    return ReadIfThere(path);
}

bool FileTool::WriteBytesToFile(const std::string& path, std::optional<std::string_view> data, bool append) {
    // Absent data is refused, but data that is present and empty passes and leaves an empty file.
    if (path.empty() || !data) {
        Logger::LogError("FileTool.writeBytesToFile(),args Error");
        return false;
    }
    return Logged([&] {
        Write(path, *data, append);
        return true;
    });
}

std::optional<std::string> FileTool::ReadAllText(const std::string& path, TextEncoding /*encoding*/) {
    if (path.empty()) Logger::LogError("FileTool.readAllText(),args Error");
    const std::optional<std::string> bytes = ReadIfThere(path);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

bool FileTool::WriteAllText(const std::string& path, std::string_view contents, bool append,
                            TextEncoding /*encoding*/) {
    if (path.empty() || contents.empty()) Logger::LogError("FileTool.WriteAllText(),args Error");
    try {
        // An empty path, only reported above, fails here for want of a file name and so answers
        // false.
        Write(path, contents, append);
        return true;
    } catch (const std::exception&) {
        // The error log is written with this function, so a line about its failure would fail again, for ever.
        return false;
    }
}

std::optional<std::string> FileTool::GetFileContent(const std::string& address,
                                                    const std::optional<std::string>& defaultValue) {
    const std::shared_ptr<engine::Download> download = engine::Download::GetTextWithDeadline(address);
    // Blocks the calling thread until the download has succeeded or failed; its result is not
    // looked at before that.
    download->Wait();
    if (download->HasFailed()) {
        Logger::Log("FileTool:GetFileContent() www.error:{0}", download->Error());
        Logger::Log("FileTool:GetFileContent() IsExistFile No str_path:{0} str_file_content:{1}", address,
                    defaultValue.value_or(""));
        return defaultValue;
    }
    Logger::Log("FileTool:GetFileContent() IsExistFile  str_path:{0} str_file_content:{1}", address, download->Text());
    return std::string(download->Text());
}

std::optional<FileRecord> FileTool::CreateDirectory(const std::string& dir) {
    const fs::path folder = PathOf(dir).parent_path();
    // `create_directories` answers false when the folder is already there, so none is no sign of
    // failure. A bare name such as "c" has no folder part and stops before the call.
    if (folder.empty() || !create_directories(folder)) return std::nullopt;
    return RecordOf(folder, true);
}

void FileTool::DeleteFile(const std::string& filePath) {
    Logged([&] {
        if (IsExistFile(filePath)) fs::remove(filePath);
    });
}

bool FileTool::DeleteDirectory(const std::string& directoryPath, bool recursive) {
    return IsExistDirectory(directoryPath) && Logged([&] {
               // The folder's own files go first in both cases. Without `recursive`, `fs::remove`
               // takes only an empty folder, so a remaining subfolder makes it throw, which is
               // logged and answered with false.
               for (const fs::path& file : Children(directoryPath, IsFile)) fs::remove(file);
               return recursive ? fs::remove_all(directoryPath) > 0 : fs::remove(directoryPath);
           });
}

void FileTool::DeleteEmptyFolder(const std::string& path) {
    std::vector<std::string> folders;
    // Folders are gathered before any is deleted, as removing entries under a running iterator
    // gives no dependable listing. `path` itself is not among them and stays.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PathOf(path))) {
        if (IsRealFolder(entry)) folders.push_back(entry.path());
    }
    // In falling order a folder comes after all that it holds.
    std::ranges::sort(folders, std::greater());
    for (const std::string& folder : folders) {
        // Asked only now, after the subfolders had their turn: when a/b holds nothing but an empty
        // a/b/c, c goes first and b is then empty too.
        if (!fs::is_empty(folder)) continue;
        Log::Plain("EmptyFolder path={0}", folder);
        fs::remove(folder);
    }
}

std::vector<std::string> FileTool::GetAllFilePaths(const std::string& dirPath, std::string_view searchPattern,
                                                   SearchScope searchOption) {
    return Logged([&] {
        std::vector<std::string> paths;
        if (IsExistFile(dirPath)) {
            if (searchPattern == "*" || dirPath.find(searchPattern) != std::string::npos) paths.push_back(dirPath);
        } else if (IsExistDirectory(dirPath)) {
            // Each pattern is listed by itself and nothing is merged: "*.txt|a*" gives a.txt
            // twice.
            for (const std::string_view pattern : engine::Split(searchPattern, '|')) {
                std::ranges::move(ListMatches(dirPath, pattern, searchOption), std::back_inserter(paths));
            }
        }
        return paths;
    });
}

std::vector<std::string> FileTool::GetAllFilePaths(const std::vector<std::string>& dirPaths,
                                                   std::string_view searchPattern, SearchScope searchOption) {
    std::vector<std::string> paths;
    for (const std::string& dirPath : dirPaths) {
        // Each path has its own `Logged` inside this call, so one that fails adds nothing and the
        // others are still listed.
        std::ranges::move(GetAllFilePaths(dirPath, searchPattern, searchOption), std::back_inserter(paths));
    }
    return paths;
}

void FileTool::ReplaceExt(const std::string& root, const std::string& old, const std::string& news) {
    Logger::Log("FileTool.replaceExt,root={0},old={1},news={2}", root, old, news);
    // The list is complete before the first rename, so a renamed file cannot turn up again. `old`
    // is given without its dot, as the pattern adds one.
    for (const std::string& file : ListMatches(PathOf(root), "*." + old, SearchScope::AllFolders)) {
        // Only the last extension changes, and a missing dot is added: a.tar.gz with "zip" becomes
        // a.tar.zip.
        Rename(file, fs::path(file).replace_extension(PathOf(news)));
    }
}

bool FileTool::Copy(const std::string& soucrePath, const std::string& destPath, bool overwrite) {
    return Logged([&] {
        // Comes before the test of the source, so the folder is made even when there is nothing to
        // copy.
        CreateDirectory(destPath);
        // With `none`, `copy_file` throws on an existing destination, which ends as an error line
        // and false.
        const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
        return !IsExistFile(soucrePath) || fs::copy_file(soucrePath, destPath, options);
    });
}

bool FileTool::CopyFullPath(const std::string& soucrePath, const std::string& destPath, bool overwrite) {
    return Logged([&] { return Copy(fs::absolute(soucrePath), fs::absolute(destPath), overwrite); });
}

bool FileTool::Move(const std::string& soucrePath, const std::string& destPath) {
    if (!IsExistDirectory(soucrePath) && !IsExistFile(soucrePath)) return true;
    return Logged([&] {
        // `Rename` would replace an existing file without a word, so the destination is tested
        // first. Unlike `Copy`, no folder is made; a missing one makes the rename fail.
        if (exists(PathOf(destPath))) throw FileError("move to", destPath, EEXIST);
        Rename(soucrePath, destPath);
        return true;
    });
}

void FileTool::MoveFolderTo(const std::string& directorySource, const std::string& directoryTarget) {
    const auto moveFile = [](const fs::path& from, const fs::path& to) {
        // The file in the way is set aside before the new one takes its name: a.txt becomes
        // a.txt.bak, in place of any earlier a.txt.bak.
        if (IsFile(to)) Rename(to, to.native() + ".bak");
        Rename(from, to);
    };
    ForEachInTree(PathOf(directorySource), PathOf(directoryTarget), moveFile,
                  [](const fs::path& folder) { fs::remove(folder); });
}

void FileTool::CopyFolderTo(const std::string& directorySource, const std::string& directoryTarget) {
    // Without options `copy_file` throws when the target file exists; that ends the whole copy,
    // and files copied up to then stay.
    const auto copyFile = [](const fs::path& from, const fs::path& to) { copy_file(from, to); };
    ForEachInTree(PathOf(directorySource), PathOf(directoryTarget), copyFile, nullptr);
}

void FileTool::Compress(const std::string& inpath, const std::string& outpath, const CodeProgress* progress) {
    // This test also turns down an input path with a NUL, so only the output path needs `PathOf`.
    if (!IsExistFile(inpath)) throw FileError("read", inpath, ENOENT);
    LZMAHelper::Compress(inpath, PathOf(outpath), progress);
}

void FileTool::DeCompressedBytesAndSave(const std::string& inpath, const std::string& outpath,
                                        const CodeProgress* progress) {
    if (!IsExistFile(inpath)) throw FileError("read", inpath, ENOENT);
    // Checks the output's folder before decoding starts.
    RequireFolderOf(PathOf(outpath));
    LZMAHelper::DeCompress(inpath, outpath, progress);
}

}  // namespace orvane
