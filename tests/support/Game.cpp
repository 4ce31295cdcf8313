/*
 * Assembles a game's content folder from parts of the sample plus a few scripts, then packs and
 * publishes it with the real tools. A release and its later patches go to the same host folder, so
 * a patch is published against what is already there. The bundles that each patch brings are kept
 * for comparison with an installed game.
 */
#include "support/Game.h"

#include "engine/core/Files.h"
#include "engine/core/values/Format.h"
#include "pack/PackageBuilder.h"
#include "pack/Publisher.h"

namespace orvane::test {

namespace fs = std::filesystem;
using engine::Format;
using engine::ReadFile;

Game::Game() {
    // Goes up two folders from the executable: /b/tests/run finds /b/sample/content.
    const fs::path sample = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "sample/content";
    for (const std::string& name : engine::ListFiles(sample)) {
        const bool isFirstLevel = name == "Scenes/Boot.level" || name == "Scenes/Loading.level";
        if (isFirstLevel || name.starts_with("MAIN/") || name.starts_with("Font/")) {
            Write({{name, ReadFile(sample / name)}});
        }
    }
    // Written after the sample's files, so these win where a name occurs in both.
    Write({{"versionData.txt", "default;1;1.0;1;1.0.1;"},
           {"Lua/Common/Global.lua", "Version = require('Version')"},
           {"Lua/Version.lua", "return 1"},
           {"Lua/Main.lua", "function Main() Starts = (Starts or 0) + 1 print('running version ' .. Version) end"}});
}

void Game::Configure(std::string_view field, std::string_view json) const {
    std::string level = ReadFile(folder_ / "content/Scenes/Boot.level");
    // Last among the component's fields, where it overrides one that the sample has set.
    level.insert(level.find('}', level.find("GameConfig")), Format(R"(, "{0}": {1})", field, json));
    Write({{"Scenes/Boot.level", level}});
}

void Game::Release(const fs::path& app) const {
    pack::BuildPackage(folder_ / "content", app);
    pack::Publish(app, WebRoot() / "ver");
}

void Game::Patch(const FileMap& changes) {
    Write({{"Lua/Version.lua", Format("return {0}", ++version_)}});
    // Comes after the version script, so the changes may replace even that.
    Write(changes);
    const fs::path build = folder_ / "build";
    pack::BuildPackage(folder_ / "content", build);
    for (const std::string& name : pack::Publish(build, WebRoot() / "ver").bundles) {
        // A bundle that several patches bring keeps the bytes of the latest.
        patched_[name] = ReadFile(build / "bundles" / name);
    }
}

FileMap InstalledFiles(const fs::path& dataFolder) {
    FileMap files = ReadFiles(dataFolder / "assets");
    // Compares whole relative names: only a top-level "versionData" goes, but a ".txt" file goes
    // at any depth.
    std::erase_if(files, [](const auto& file) { return file.first == "versionData" || file.first.ends_with(".txt"); });
    return files;
}

}  // namespace orvane::test
