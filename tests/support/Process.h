#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/TemporaryFolder.h"

namespace orvane::test {

/// A running program, whose output can be read while it runs. It is killed when this is destroyed, or the test dies.
/// A wait gives up after a minute.
class Process {
public:
    /// `program` is one of the project's by name ("orvane-pack"), or any other by its absolute path.
    Process(const std::string& program, std::vector<std::string> arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// What it has written so far to standard output, and to standard error.
    std::string Output() const;
    std::string Errors() const;

    /// The first whole line of standard output that holds `text`; none when the program ends without one.
    std::optional<std::string> WaitForLine(std::string_view text);
    /// The exit status, or 128 plus the signal that ended it. A program that overruns the wait is killed.
    int Wait();
    bool IsRunning();

    void Signal(int signal);
    /// Ends it as a crash would.
    void Kill();

private:
    TemporaryFolder folder_;
    int id_ = -1;
    std::optional<int> status_;
};

}  // namespace orvane::test
