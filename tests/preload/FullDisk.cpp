// Preloaded into a program, this fills the disk that holds the folder FULL_DISK_FOLDER at the write or flush with the
// number FULL_DISK_AT. That write gets half of its bytes in. From then on nothing can be written or made there.

#undef _FORTIFY_SOURCE  // its wrappers would stand in the place of these functions

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Room { Enough, Half, None };

std::atomic<int> writes = 0;

template <class Function>
Function* Real(Function* /*ours*/, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int FatalWrite() {
    return std::atoi(std::getenv("FULL_DISK_AT"));
}

bool IsOnDisk(std::string_view path) {
    return path.starts_with(std::getenv("FULL_DISK_FOLDER"));
}

/// Counts a write, and sets `errno` unless there is room for all of it.
Room RoomFor(int descriptor) {
    char link[32];
    char path[PATH_MAX] = {};
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    if (readlink(link, path, sizeof path - 1) < 0 || !IsOnDisk(path)) return Room::Enough;

    const int number = ++writes;
    if (number < FatalWrite()) return Room::Enough;
    if (number == FatalWrite()) dprintf(STDERR_FILENO, "The disk fills at %s\n", path);
    errno = ENOSPC;
    return number == FatalWrite() ? Room::Half : Room::None;
}

/// Sets `errno` when it cannot.
bool CanMake(const char* path) {
    if (writes < FatalWrite() || !IsOnDisk(path) || access(path, F_OK) == 0) return true;
    errno = ENOSPC;
    return false;
}

}  // namespace

// NOLINTBEGIN(readability-*): these stand in for the C library's functions.
extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    const Room room = RoomFor(descriptor);
    if (room == Room::None) return -1;
    return Real(write, "write")(descriptor, bytes, room == Room::Half ? size / 2 : size);
}

size_t fwrite(const void* items, size_t size, size_t count, FILE* file) {
    const Room room = RoomFor(fileno(file));
    if (room == Room::None) return 0;
    return Real(fwrite, "fwrite")(items, size, room == Room::Half ? count / 2 : count, file);
}

int fdatasync(int descriptor) {
    return RoomFor(descriptor) == Room::Enough ? Real(fdatasync, "fdatasync")(descriptor) : -1;
}

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const bool makes = (flags & O_CREAT) != 0;
    const mode_t mode = makes ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return !makes || CanMake(path) ? Real(open, "open")(path, flags, mode) : -1;
}

FILE* fopen(const char* path, const char* mode) {
    return mode[0] == 'r' || CanMake(path) ? Real(fopen, "fopen")(path, mode) : nullptr;
}

int mkdir(const char* path, mode_t mode) noexcept {
    return CanMake(path) ? Real(mkdir, "mkdir")(path, mode) : -1;
}
}
// NOLINTEND(readability-*)
