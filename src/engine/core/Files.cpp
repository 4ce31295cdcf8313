/*
 * Reads whole files, lists folders, checks names that come from outside, and replaces files
 * through a temporary neighbour. A FileReplacement opens the temporary file when constructed,
 * takes its bytes through Write and puts it in place on Commit. If Commit is not reached or fails,
 * the destructor removes the temporary file.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace engine {

namespace fs = std::filesystem;

FileError::FileError(std::string_view action, const fs::path& path, int errorNumber)
    : std::runtime_error(Format("cannot {0} {1}: {2}", action, path, std::generic_category().message(errorNumber))) {}

// An error, such as a missing file or a folder that may not be searched, counts as false instead
// of throwing.
bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string ReadFile(const fs::path& path) {
    // Asked before opening: a pipe would block there, and a device never end.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) throw FileError("read", path, errno);
    if (!S_ISREG(status.st_mode)) throw FileError("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    // The size is asked again from the open file, since the path may have come to name another one
    // after the first check.
    if (!file || fstat(fileno(file.get()), &status) != 0) throw FileError("read", path, errno);
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    // Cuts the string to what was read, in case the file shrank meanwhile; bytes added after the
    // size was taken are left out.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) throw FileError("read", path, errno);
    return bytes;
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    if (!IsFolder(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

fs::path JoinInside(const fs::path& folder, std::string_view name) {
    const std::string relative = ReplaceAll(name, "\\", "/");
    const std::vector<std::string_view> steps = Split(relative, '/');
    // An absolute name such as "/a" splits into an empty first step, and "C:\a" into "C:" and "a";
    // both are refused. Only a whole step ".." counts, so "a..b" passes.
    const bool hasDrive = steps.front().size() == 2 && steps.front().ends_with(':');
    if (steps.front().empty() || hasDrive || relative.find('\0') != std::string::npos ||
        std::ranges::count(steps, "..") > 0) {
        // The length is given because "\0" alone would convert to an empty text. The "?" keeps a
        // NUL from cutting the message short where it is read as a C string.
        throw FileError(Format("the name \"{0}\" does not lie inside {1}", ReplaceAll(name, {"\0", 1}, "?"), folder));
    }
    return folder / relative;
}

FileReplacement::FileReplacement(fs::path target)
    : target_(std::move(target)), temporary_(target_.native() + ".partial") {
    const auto open = [this] {
        // O_TRUNC clears what an earlier run left, and O_NOFOLLOW makes the call fail if the
        // temporary name is a symbolic link, rather than write to the link's target.
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
        return descriptor_ >= 0;
    };
    if (open()) return;
    // Only a missing folder is worth a second try; any other error is reported at once.
    if (errno != ENOENT) throw FileError("write", target_, errno);
    std::error_code error;
    fs::create_directories(target_.parent_path(), error);
    if (error || !open()) throw FileError("write", target_, error ? error.value() : errno);
}

FileReplacement::~FileReplacement() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!committed_) unlink(temporary_.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        // An interrupted call is repeated. A call may also take only part: if 6 of 10 bytes are
        // written, the loop goes on with the last 4.
        if (written < 0 && errno != EINTR) throw FileError("write", target_, errno);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void FileReplacement::Commit(Durability durability) {
    // The data is flushed before the rename, so that the real name is not given to contents still
    // waiting for the disk.
    const bool flushed = durability == Durability::SurvivesKill || fdatasync(descriptor_) == 0;
    // Each step runs only if the one before succeeded, so a failure leaves the target as it was.
    // The descriptor becomes -1 before the close is judged, which keeps the destructor from
    // closing it twice.
    if (!flushed || close(std::exchange(descriptor_, -1)) != 0 || rename(temporary_.c_str(), target_.c_str()) != 0) {
        throw FileError("write", target_, errno);
    }
    committed_ = true;
}

void ReplaceFile(const fs::path& path, std::string_view bytes, Durability durability) {
    FileReplacement file(path);
    file.Write(bytes);
    file.Commit(durability);
}

}  // namespace engine
