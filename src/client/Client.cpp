#include "client/Client.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "client/Registration.h"
#include "engine/content/Levels.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Settings.h"

namespace orvane {
namespace {

using engine::FrameLoop;

std::filesystem::path UserDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder)
        return std::filesystem::path(folder) / "orvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/orvane";
    throw std::runtime_error("there is no home folder to keep data in; give one with --data");
}

void LoadSettings(const ClientOptions& options) {
    if (const auto file = options.app / "settings.json"; engine::IsFile(file)) engine::Settings::Load(file);
    for (const std::string& setting : options.settings) {
        const std::size_t mark = setting.find('=');
        if (mark == 0 || mark == std::string::npos) throw std::invalid_argument("--set takes NAME=VALUE");
        engine::Settings::Set(setting.substr(0, mark), setting.substr(mark + 1));
    }
}

/// Makes an interrupt or a request to terminate a normal quit. A second one ends the process at once.
engine::Connection QuitOnSignals() {
    static std::atomic<bool> signalled;
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int received) {
            signalled = true;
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

    const engine::Connection quitting = QuitOnSignals();
    if (!engine::Levels::Load("Boot")) engine::Application::Quit(2);  // the failure has had its line
    return FrameLoop::Run(options.frames);
}

}  // namespace orvane
