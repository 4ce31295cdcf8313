#include <filesystem>

#include "client/CommandLine.h"
#include "client/Registration.h"
#include "engine/core/Log.h"
#include "pack/PackageBuilder.h"

namespace {

using engine::Log;

int BuildApp(const std::filesystem::path& content, const std::filesystem::path& app) {
    const orvane::pack::PackageReport report = orvane::pack::BuildPackage(content, app);
    for (const std::string& name : report.leftOut) Log::Warning("Left out {0}: it is no known kind of asset", name);
    Log::Plain("Packed {0} assets into {1} bundles, of which {2} ship in {3}", report.assets, report.bundles,
               report.shipped, app);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content;
    std::filesystem::path app;

    CLI::App program("Builds a game's package.", "orvane-pack");
    program.require_subcommand(1);
    CLI::App* build = program.add_subcommand("app", "Builds a package from a content folder");
    build->add_option("CONTENT", content, "The content folder")->required();
    build->add_option("APP", app, "The package to write or replace")->required();

    return orvane::RunProgram(program, argc, argv, [&] {
        orvane::RegisterEverything();
        return BuildApp(content, app);
    });
}
