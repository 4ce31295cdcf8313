#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "client/CommandLine.h"
#include "devhost/FileAnswer.h"
#include "devhost/GameServer.h"
#include "devhost/HttpServer.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"

namespace orvane::devhost {
namespace {

using engine::Log;

constexpr int kWebPort = 8070;
constexpr int kGamePort = 8080;

struct Options {
    std::filesystem::path host;
    std::optional<int> port;
    std::optional<int> gamePort;
    int kibibytesPerSecond = 0;
};

bool IsReport(const HttpRequest& request) {
    const std::string_view path = request.path;
    return request.method == "POST" &&
           (path == "/log/activation" || path == "/log/load" || path == "/log/update" || path == "/logUpload");
}

/// Prints a report's fields in the order sent.
HttpAnswer TakeReport(const HttpRequest& request) {
    std::string line = "Report " + request.path;
    for (const std::string_view pair : engine::Split(request.body, '&')) {
        const auto field = request.fields.find(std::string(pair.substr(0, pair.find('='))));
        if (field != request.fields.end()) line += engine::Format(" {0}={1}", field->first, field->second);
    }
    Log::Plain(line);
    return HttpAnswer::Of(200);
}

HttpAnswer Answer(const Options& options, const HttpRequest& request) {
    if (IsReport(request)) return TakeReport(request);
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
                         options.port.value_or(kWebPort));
    // Whoever moves the web port runs several hosts, which cannot all have the usual game port.
    const GameServer game(options.gamePort.value_or(options.port ? 0 : kGamePort));
    Log::Plain("Serving {0} at {1}", options.host, web.Address());
    Log::Plain("The game server is at 127.0.0.1 port {0}", game.Port());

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
    program.add_option("--game-port", options.gamePort, "The game server's port (8080, or with --port any free one)")
        ->check(CLI::Range(0, 65535));
    program
        .add_option_function<int>(
            "--modulus", [](int modulus) { engine::Settings::Set("scramblerModulus", std::to_string(modulus)); },
            "The clients' setting scramblerModulus (1000003)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    program.add_option("--rate", options.kibibytesPerSecond, "Limits each download to this many KiB a second")
        ->check(CLI::PositiveNumber);

    return orvane::RunProgram(program, argc, argv, [&] {
        orvane::devhost::Serve(options);
        return 0;
    });
}
