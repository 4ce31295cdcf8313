/*
 * Gives the packer its command line: `app` builds a package from a content folder, and `publish`
 * brings a host folder up to a package. The options fill the paths in main, and the callback then
 * runs the chosen handler, which prints the returned report. Handlers answer 0 whenever they
 * return; failures leave them as exceptions.
 */
#include <filesystem>

#include "client/CommandLine.h"
#include "client/Registration.h"
#include "engine/core/Log.h"
#include "pack/PackageBuilder.h"
#include "pack/Publisher.h"

namespace {

using engine::Log;

int BuildApp(const std::filesystem::path& content, const std::filesystem::path& app) {
    const orvane::pack::PackageReport report = orvane::pack::BuildPackage(content, app);
    // Files left out are only warned about; the build still succeeds.
    for (const std::string& name : report.leftOut) Log::Warning("Left out {0}: it is no known kind of asset", name);
    Log::Plain("Packed {0} assets into {1} bundles, of which {2} ship in {3}", report.assets, report.bundles,
               report.shipped, app);
    return 0;
}

int Publish(const std::filesystem::path& app, const std::filesystem::path& host) {
    using enum orvane::pack::PublishReport::Outcome;
    // Bound by position, so the names must follow the order of PublishReport's fields.
    const auto [outcome, version, bundles] = orvane::pack::Publish(app, host);
    if (outcome == Unchanged) {
        Log::Plain("Nothing has changed; {0} stays at version {1}", host, version.updateShowVersion);
    } else if (outcome == NewApp) {
        Log::Plain("Published app {0} in {1}, at version {2}", version.appShowVersion, host, version.updateShowVersion);
    } else {
        Log::Plain("Published version {0} in {1}: a patch of {2} bytes", version.updateShowVersion, host,
                   version.GetVersionSize(version.updateVersion));
    }
    // Empty unless a patch was made.
    for (const std::string& name : bundles) Log::Plain("  {0}", name);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content;
    std::filesystem::path app;
    std::filesystem::path host;

    CLI::App program("Builds a game's package, and publishes its updates.", "orvane-pack");
    // Exactly one, so when `app` was not parsed it must be `publish`.
    program.require_subcommand(1);
    CLI::App* build = program.add_subcommand("app", "Builds a package from a content folder");
    build->add_option("CONTENT", content, "The content folder")->required();
    build->add_option("APP", app, "The package to write or replace")->required();
    CLI::App* publish = program.add_subcommand("publish", "Makes a host folder, or advances it by one patch");
    publish->add_option("APP", app, "The package")->required();
    publish->add_option("HOST", host, "The folder that the web server serves")->required();

    return orvane::RunProgram(program, argc, argv, [&] {
        // Must come before BuildPackage, which needs everything registered.
        orvane::RegisterEverything();
        return build->parsed() ? BuildApp(content, app) : Publish(app, host);
    });
}
