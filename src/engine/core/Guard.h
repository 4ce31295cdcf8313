#pragma once

#include <exception>
#include <utility>

namespace engine {

/// A place in the source code; by default that of the caller.
struct Site {
    explicit Site(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}

    const char* file;
    int line;
};

/// Writes a caught exception to the log stream.
void LogException(const std::exception& error, Site site = Site(__builtin_FILE(), __builtin_LINE()));

/// Runs a callback whose failure must not stop its caller: an exception is logged, and the answer is then false.
template <class Call>
bool Guard(Call&& call, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (const std::exception& error) {
        LogException(error, Site(file, line));
        return false;
    }
}

}  // namespace engine
