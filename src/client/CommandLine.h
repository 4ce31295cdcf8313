#pragma once

#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>

#include <CLI/CLI.hpp>

// For the programs' main files only: the parser is slow to compile.

namespace orvane {

/// The exit status for bad arguments and unusable input.
inline constexpr int kUnusableInput = 2;

/// Parses a command line and runs `body`, whose answer is the exit status. Every program fails the same way: with one
/// line on standard error and `kUnusableInput`.
inline int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& body) {
    // A closed socket and a full quota must be errors that the caller sees, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        program.parse(argc, argv);
        return body();
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program.get_name().c_str(), error.what());
        return kUnusableInput;
    }
}

}  // namespace orvane
