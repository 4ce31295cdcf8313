#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Platform.h"

namespace orvane {

/// What the command line of `orvane` says.
struct ClientOptions {
    std::filesystem::path app;
    std::filesystem::path data;  ///< empty for the user's own data folder
    engine::PlatformKind platform = engine::PlatformKind::Android;
    std::vector<std::string> settings;  ///< each "NAME=VALUE"
    std::optional<long> frames;
    std::optional<float> step;
    bool headless = false;
    std::string size = "1280x720";
    std::filesystem::path input;       ///< a file for `InputReplay`, or empty
    std::filesystem::path screenshot;  ///< where the last frame is saved, or empty
};

/// Runs a package from its first level until it quits, and answers the exit status. Throws when it cannot start.
int RunClient(const ClientOptions& options);

}  // namespace orvane
