#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/Data.h"
#include "io/codecs/CodeProgress.h"

namespace orvane {

/// How deep a listing goes.
enum class SearchScope { TopFolder, AllFolders };

constexpr auto Members(SearchScope /*scope*/) {
    return std::to_array<engine::EnumMember<SearchScope>>(
        {{"TopFolder", SearchScope::TopFolder}, {"AllFolders", SearchScope::AllFolders}});
}

/// The encodings in which texts are written.
enum class TextEncoding { Utf8 };

/// What is known of a file or a folder at the moment of asking.
struct FileRecord {
    bool exists = false;
    std::int64_t length = 0;  ///< 0 for a folder, and for what is missing
    std::string name;
    std::string fullName;  ///< absolute
};

/// Local files and folders, for the framework and the scripts. Paths are used as given. Any thread, except
/// `GetFileContent`; callers keep two operations on one file apart.
///
/// A failure is an error line and a neutral answer (false, none, 0, an empty list), except where it says "throws".
class FileTool {
public:
    /// Writes no byte-order mark.
    static constexpr TextEncoding utf8 = TextEncoding::Utf8;

    static bool IsExistDirectory(const std::string& directoryPath);
    static bool IsExistFile(const std::string& filePath);
    /// Whether the text is an address with a scheme; a path that begins with "/" is not.
    static bool IsAbsolutePath(std::string_view filePath);
    static std::optional<FileRecord> GetFileInfo(const std::string& path);
    /// 0, with no line, for a missing file.
    static std::int64_t GetFileSize(const std::string& path);

    /// None, with no line, for a missing file.
    static std::optional<std::string> ReadBytesFromFile(const std::string& path);
    /// Makes the folder. Unless it appends, it replaces the file in one step. Absent data is an error.
    static bool WriteBytesToFile(const std::string& path, std::optional<std::string_view> data, bool append = false);
    /// The text in UTF-8. A byte-order mark of UTF-8, UTF-16 or UTF-32 tells the file's encoding, and is left out.
    static std::optional<std::string> ReadAllText(const std::string& path, TextEncoding encoding = utf8);
    /// As `WriteBytesToFile`, but a failure writes no line; an empty text writes one, and is stored all the same.
    static bool WriteAllText(const std::string& path, std::string_view contents, bool append = false,
                             TextEncoding encoding = utf8);
    /// The text at any address that `engine::Download` takes, or the default when that fails. It blocks for no longer
    /// than the setting `downloadDeadline`, whatever the server does. Main thread only.
    static std::optional<std::string> GetFileContent(const std::string& address,
                                                     const std::optional<std::string>& defaultValue);

    /// Makes the folder part of a path: "a/b" for "a/b/c", and "a/b/c" for "a/b/c/". Answers none when there was
    /// nothing to make. Throws.
    static std::optional<FileRecord> CreateDirectory(const std::string& dir);
    static void DeleteFile(const std::string& filePath);
    /// False for a missing folder. Without `recursive`, a folder with subfolders loses its own files and then fails.
    static bool DeleteDirectory(const std::string& directoryPath, bool recursive);
    /// Deletes the folders below `path` that hold no file at any depth. Throws.
    static void DeleteEmptyFolder(const std::string& path);

    /// The files of a folder whose names match a pattern with "*" and "?"; several patterns, joined by "|", are listed
    /// one after the other. A path that names a file is itself the answer when the pattern is "*" or is part of it.
    static std::vector<std::string> GetAllFilePaths(const std::string& dirPath, std::string_view searchPattern,
                                                    SearchScope searchOption);
    static std::vector<std::string> GetAllFilePaths(const std::vector<std::string>& dirPaths,
                                                    std::string_view searchPattern, SearchScope searchOption);
    /// Renames every file below `root` that has the extension `old`, over any file of the new name. Throws.
    static void ReplaceExt(const std::string& root, const std::string& old, const std::string& news);

    /// Makes the destination's folder. A missing source answers true; scripts rely on that, here and in `Move`.
    static bool Copy(const std::string& soucrePath, const std::string& destPath, bool overwrite);
    static bool CopyFullPath(const std::string& soucrePath, const std::string& destPath, bool overwrite);
    /// Moves a file or a folder, but never over another.
    static bool Move(const std::string& soucrePath, const std::string& destPath);
    /// Merges one tree into another; a file that is in the way is kept with ".bak" added. Throws.
    static void MoveFolderTo(const std::string& directorySource, const std::string& directoryTarget);
    /// Copies a tree, replacing nothing. Throws.
    static void CopyFolderTo(const std::string& directorySource, const std::string& directoryTarget);

    /// Writes the LZMA file of a file, making its folder. Throws.
    static void Compress(const std::string& inpath, const std::string& outpath, const CodeProgress* progress = nullptr);
    /// Decodes an LZMA file into a folder that exists. Throws.
    static void DeCompressedBytesAndSave(const std::string& inpath, const std::string& outpath,
                                         const CodeProgress* progress = nullptr);
};

}  // namespace orvane
