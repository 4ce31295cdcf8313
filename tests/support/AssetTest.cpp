/*
 * Prepares the engine for bundle tests: it turns updates on, steps the asset cache and then the
 * resource loader in the Events stage, and lets a test place bundles in the cache and read
 * reference counts back from the cache's text report.
 */
#include "support/AssetTest.h"

#include "assets/BundleCreater.h"
#include "assets/Resourcer.h"
#include "engine/core/Files.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/FrameLoop.h"

namespace orvane::test {

AssetTest::AssetTest() {
    engine::Application::SetTargetFrameRate(30);
    AssetMgr::useUpdate = true;
    stepping_ = engine::FrameLoop::At(engine::Stage::Events, [] {
        AssetMgr::instance().Step();
        Resourcer::Step();
    });
}

void AssetTest::Download(std::string_view path, const FileMap& files) {
    engine::ReplaceFile(BundleCreater::GetBundleCachePath(path), ZipOf(files));
}

std::optional<int> AssetTest::Count(std::string_view path) {
    const std::string info = AssetMgr::instance().GetCacheInfo();
    // The lines are views into `info`, which must outlive the loop.
    for (const std::string_view line : engine::Split(info, '\n')) {
        // The ":[" ends the name, so "a/b" does not match the entry "a/b2".
        if (!line.starts_with(std::string(path) + ":[")) continue;
        // Drops the closing character and reads the number after the last '=': a line ending in
        // "=2]" gives 2.
        return engine::ParseInt(engine::AfterLast(line.substr(0, line.size() - 1), '='));
    }
    return std::nullopt;
}

}  // namespace orvane::test
