/*
 * Finds the sample's content from the place of the test's executable, and reads single assets out
 * of it.
 */
#include "support/SampleAssets.h"

#include "engine/content/AssetKind.h"
#include "engine/core/Files.h"

namespace orvane::test {

std::filesystem::path SampleContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "sample/content";
}

engine::Ref<engine::Asset> SampleAsset(const std::string& fileName) {
    // Answers each reference with an empty one, which is why the file should refer to no other.
    struct : engine::AssetSource {
        engine::Ref<engine::Asset> Resolve(std::string_view /*path*/) override { return {}; }
    } nothing;
    return engine::AssetKind::Read({fileName, engine::ReadFile(SampleContentFolder() / fileName), nothing});
}

}  // namespace orvane::test
