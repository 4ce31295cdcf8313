#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Whole files, safely. Bytes are strings, here as everywhere. Any thread.

namespace engine {

/// A file operation that failed. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// "cannot `action` `path`: " and the system's text for the error number.
    FileError(std::string_view action, const std::filesystem::path& path, int errorNumber);
};

bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);

/// The files below a folder, as sorted paths relative to it; none when the folder is missing.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Joins a name that came from an archive, a pack or a peer to a folder. Throws when the name is empty or absolute,
/// holds a NUL, or has a ".." step. "\" counts as a separator.
std::filesystem::path JoinInside(const std::filesystem::path& folder, std::string_view name);

/// Whether a replaced file must also survive a loss of power, which costs a wait for the disk.
enum class Durability { SurvivesKill, SurvivesPowerLoss };

/// Writes a file beside its target and renames it over the target on `Commit`, so that a failure or a kill never
/// leaves half a file under the real name. The temporary name is the target's with ".partial" added, so a rerun
/// reuses what a kill left. Missing folders are made.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    /// Removes the temporary file unless it was committed.
    ~FileReplacement();

    /// Not buffered: write large pieces.
    void Write(std::string_view bytes);
    void Commit(Durability durability = Durability::SurvivesKill);

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    bool committed_ = false;
};

/// Replaces a whole file through a `FileReplacement`.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 Durability durability = Durability::SurvivesKill);

}  // namespace engine
