#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>

#include "client/CommandLine.h"
#include "devhost/FileAnswer.h"
#include "devhost/HttpServer.h"
#include "engine/core/Log.h"

namespace orvane::devhost {
namespace {

using engine::Log;

struct Options {
    std::filesystem::path host;
    int port = 8070;
    int kibibytesPerSecond = 0;
};

HttpAnswer Answer(const Options& options, const HttpRequest& request) {
    HttpAnswer answer = AnswerWithFile(options.host, request);
    Log::Plain("{0} {1} {2} {3}", request.method, request.path, answer.status, request.range);
    if (options.kibibytesPerSecond == 0) return answer;
    return Throttled(std::move(answer), std::int64_t{options.kibibytesPerSecond} * 1024);
}

/// Serves until the process is interrupted or asked to end.
void Serve(const Options& options) {
    // Blocked before any thread starts, so that none but this one takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const HttpServer web([&](const HttpRequest& request, const std::stop_token&) { return Answer(options, request); },
                         options.port);
    Log::Plain("Serving {0} at {1}", options.host, web.Address());

    int ending = 0;
    sigwait(&endings, &ending);
}

}  // namespace
}  // namespace orvane::devhost

int main(int argc, char** argv) {
    orvane::devhost::Options options;

    CLI::App program("Serves a host folder on loopback, as the publisher's servers would.", "orvane-devhost");
    program.add_option("HOST", options.host, "The folder, written by orvane-pack publish")
        ->required()
        ->check(CLI::ExistingDirectory);
    program.add_option("--port", options.port, "The web port (8070); 0 takes any free one")
        ->check(CLI::Range(0, 65535));
    program.add_option("--rate", options.kibibytesPerSecond, "Limits each download to this many KiB a second")
        ->check(CLI::PositiveNumber);

    return orvane::RunProgram(program, argc, argv, [&] {
        orvane::devhost::Serve(options);
        return 0;
    });
}
