/*
 * Starts a program as a child process and follows it by polling. The child writes to two files in
 * the temporary folder, which the readers load afresh each time. `IsRunning` alone collects the
 * exit status, and `Wait`, `Signal` and `Kill` rely on it. The destructor kills the child before
 * the folder is removed.
 */
#include "support/Process.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kCannotRun = 127;

bool PollUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

int Create(const fs::path& file) {
    return open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments) {
    // An absolute `program` replaces the folder in front of it; a bare name is looked for beside
    // the test's executable.
    std::string path = fs::read_symlink("/proc/self/exe").parent_path() / program;
    // The list is complete before the fork, so the child need not allocate, which could hang if
    // another thread held the heap's lock at that moment.
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    // Files rather than pipes, which would block the program while nobody reads them.
    const int output = Create(folder_ / "output");
    const int errors = Create(folder_ / "errors");
    id_ = fork();
    if (id_ == 0) {
        // The kernel sends this when the thread that forked ends, so that thread must outlive the
        // use of the program.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execv(words[0], words.data());
        // Reached only when `execv` fails. `_exit` skips the exit handlers and buffers copied from
        // the test.
        _exit(kCannotRun);
    }
    close(output);
    close(errors);
    if (id_ < 0) throw std::runtime_error("cannot start " + path);
}

Process::~Process() {
    Kill();
}

std::string Process::Output() const {
    return engine::ReadFile(folder_ / "output");
}

std::string Process::Errors() const {
    return engine::ReadFile(folder_ / "errors");
}

std::optional<std::string> Process::WaitForLine(std::string_view text) {
    std::optional<std::string> line;
    PollUntil([&] {
        // Asked before the output is read: in the other order, a last line written between the two
        // steps would be missed.
        const bool ended = !IsRunning();
        // The added newline gives the first line a start like any other's. In "\na\nport 5\n",
        // "port" is found at 3, the newline before it at 2, and the line is "port 5".
        const std::string output = '\n' + Output();
        const std::size_t found = output.find(text, 1);
        // When the text is missing, `found` is `npos` and this search fails too, so one check
        // covers both cases.
        const std::size_t end = output.find('\n', found);
        if (end == std::string::npos) return ended;
        const std::size_t start = output.rfind('\n', found - 1) + 1;
        line = output.substr(start, end - start);
        return true;
    });
    return line;
}

int Process::Wait() {
    if (!PollUntil([this] { return !IsRunning(); })) Kill();
    return *status_;
}

bool Process::IsRunning() {
    int status = 0;
    // Once a child is collected its id may be given to another process, so a known status prevents
    // a further `waitpid`.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !status_;
}

void Process::Signal(int signal) {
    // A child not yet collected keeps its id, so the signal cannot reach a stranger.
    if (IsRunning()) kill(id_, signal);
}

void Process::Kill() {
    Signal(SIGKILL);
    while (IsRunning()) std::this_thread::sleep_for(1ms);
}

}  // namespace orvane::test
