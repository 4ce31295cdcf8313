/*
 * Describes the command line and hands it to RunProgram, which parses it and then runs the body.
 * Parsing writes straight into options and platform, so their values are complete only inside the
 * body, and both must outlive the parser's use of them.
 */
#include <map>

#include "client/Client.h"
#include "client/CommandLine.h"

int main(int argc, char** argv) {
    using engine::PlatformKind;
    // The same map checks the argument and later translates it, so the lookup in the body cannot
    // miss.
    const std::map<std::string, PlatformKind> platforms = {{"android", PlatformKind::Android},
                                                           {"ios", PlatformKind::Ios},
                                                           {"desktop", PlatformKind::Desktop},
                                                           {"editor", PlatformKind::Editor}};
    orvane::ClientOptions options;
    std::string platform = "android";

    CLI::App program("Runs a game's package.", "orvane");
    program.add_option("--app", options.app, "The package, made by orvane-pack app")->required()->type_name("APP");
    program.add_option("--data", options.data, "The persistent data folder (~/.local/share/orvane)")->type_name("DATA");
    program.add_option("--platform", platform, "What to behave as (android)")->check(CLI::IsMember(platforms));
    // A vector option would otherwise take several values after one flag; here each --set takes
    // exactly one.
    program.add_option("--set", options.settings, "Overrides a setting; may be repeated")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    program.add_flag("--headless", options.headless, "Opens no window or sound device, and still draws");
    program.add_option("--size", options.size, "The screen, in pixels (1280x720)")->type_name("WIDTHxHEIGHT");
    program.add_option("--input", options.input, "Replays touches, keys and pauses from a file")->type_name("FILE");
    program.add_option("--screenshot", options.screenshot, "Saves the last frame")->type_name("FILE.png");
    // Left out, this stays an empty optional, which differs from an explicit 0.
    program.add_option("--frames", options.frames, "Quits after this many frames")->check(CLI::Range(0L, 1L << 40));
    program.add_option("--step", options.step, "Gives every frame this length in seconds, and does not wait")
        ->check(CLI::Range(1e-6, 3600.0));

    return orvane::RunProgram(program, argc, argv, [&] {
        options.platform = platforms.at(platform);
        return orvane::RunClient(options);
    });
}
