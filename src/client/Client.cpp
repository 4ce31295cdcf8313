/*
 * Brings the engine up for one package, runs its frames and answers the exit status. Settings are
 * loaded early because later steps read them, such as the window title in DisplayOptions. The
 * hooks into the frame loop are connections held as locals of RunClient, so they last until it
 * returns. Unusable options and a missing package are reported by throwing.
 */
#include "client/Client.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "client/InputReplay.h"
#include "client/Registration.h"
#include "engine/audio/AudioOutput.h"
#include "engine/content/Levels.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/display/Display.h"

namespace orvane {
namespace {

using engine::Display;
using engine::FrameLoop;

// A variable that is set but empty counts as missing. XDG_DATA_HOME=/d gives /d/orvane; without
// it, HOME=/h gives /h/.local/share/orvane.
std::filesystem::path UserDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder)
        return std::filesystem::path(folder) / "orvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/orvane";
    throw std::runtime_error("there is no home folder to keep data in; give one with --data");
}

// The package's file is optional and is loaded first, so that the command line's values are set on
// top of it.
void LoadSettings(const ClientOptions& options) {
    if (const auto file = options.app / "settings.json"; engine::IsFile(file)) engine::Settings::Load(file);
    for (const std::string& setting : options.settings) {
        // The first equals sign splits the text: "a=b=c" sets a to "b=c", and "a=" sets an empty
        // value. "=b" and "a" are refused, since they lack a name or a mark.
        const std::size_t mark = setting.find('=');
        if (mark == 0 || mark == std::string::npos) throw std::invalid_argument("--set takes NAME=VALUE");
        engine::Settings::Set(setting.substr(0, mark), setting.substr(mark + 1));
    }
}

Display::Options DisplayOptions(const ClientOptions& options) {
    const std::vector<std::string_view> sides = engine::Split(options.size, 'x');
    const std::optional<int> width = engine::ParseInt(sides.front());
    const std::optional<int> height = engine::ParseInt(sides.back());
    // The count must be checked too: in "1280" the first and last part are the same number, and
    // "1x2x3" would pass as 1 by 3.
    if (sides.size() != 2 || !width || !height)
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, as in 1280x720");
    return {*width, *height, options.headless, engine::Settings::Text("windowTitle", "Orvane")};
}

/// Makes an interrupt or a request to terminate a normal quit. A second one ends the process at once.
engine::Connection QuitOnSignals() {
    // The handler is a plain function pointer and can capture nothing, so the flag is static. The
    // handler leaves the quitting itself to the Input stage, outside signal context.
    static std::atomic<bool> signalled;
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int received) {
            signalled = true;
            // Only the signal that arrived gets its default action back, so a SIGTERM after a
            // first SIGINT still just sets the flag.
            std::signal(received, SIG_DFL);
        });
    }
    return FrameLoop::At(engine::Stage::Input, [] {
        if (signalled) engine::Application::Quit();
    });
}

}  // namespace

int RunClient(const ClientOptions& options) {
    if (!engine::IsFolder(options.app / "resources")) {
        throw std::runtime_error(engine::Format("{0} is not a package; make one with orvane-pack app", options.app));
    }
    LoadSettings(options);
    engine::Platform::SetUp(options.platform, options.app, options.data.empty() ? UserDataFolder() : options.data);
    engine::Clock::ForceStep(options.step);
    RegisterEverything();

    std::optional<InputReplay> replay;
    if (!options.input.empty()) replay.emplace(options.input);
    // Joined before the display is, which closes in the same stage.
    std::optional<engine::Image> lastFrame;
    const engine::Connection capturing = FrameLoop::At(engine::Stage::Shutdown, [&] {
        if (!options.screenshot.empty()) lastFrame = Display::Capture();
    });
    Display::Open(DisplayOptions(options));
    if (!options.headless) engine::AudioOutput::UseDevice();

    const engine::Connection quitting = QuitOnSignals();
    // A failed load does not return early: it asks for status 2 and still enters the frame loop,
    // whose answer is the exit status.
    if (!engine::Levels::Load("Boot")) engine::Application::Quit(2);  // the failure has had its line
    const int status = FrameLoop::Run(options.frames);
    // The image is taken during Shutdown but written only after the loop has ended. It is empty
    // when no screenshot was asked for.
    if (lastFrame) engine::ReplaceFile(std::filesystem::absolute(options.screenshot), lastFrame->EncodePng());
    return status;
}

}  // namespace orvane
