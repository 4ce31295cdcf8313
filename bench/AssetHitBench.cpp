#include <string>
#include <vector>

#include "Benchmark.h"
#include "assets/AssetMgr.h"
#include "engine/content/TextAsset.h"

namespace orvane::bench {
namespace {

using engine::TextAsset;

constexpr int kFew = 100;
constexpr int kMany = 10'000;
constexpr int kHits = 20'000;

std::string PathOf(int number) {
    return engine::Format("Effect/Skills/Fire_{0:05}", number);
}

/// Hits spread over all the entries of a cache that holds `count`.
Side HitsAmong(int count) {
    std::vector<std::string> paths;
    paths.reserve(kHits);
    for (int hit = 0; hit < kHits; ++hit) paths.push_back(PathOf(hit * 7919 % count));

    const Work fill = [count] {
        AssetMgr::instance().Clear();
        for (int number = 0; number < count; ++number) {
            const auto asset = engine::MakeAsset<TextAsset>("");
            AssetMgr::instance().UpdateAsset(engine::ToLower(PathOf(number)), nullptr, asset.Get(), AssetType::effect);
        }
    };
    // The asynchronous road, since the other writes a log line for each hit, which would hide the lookup.
    const Work hit = [paths] {
        int found = 0;
        const auto take = [&](const engine::Ref<TextAsset>& asset) { found += asset ? 1 : 0; };
        for (const std::string& path : paths)
            AssetMgr::instance().GetAssetAsync<TextAsset>(path, AssetType::effect, take);
        Require(found == kHits, "every request was a hit");
    };
    return {hit, fill};
}

const Benchmark kAssetHit("asset-hit", 1.5, [] { return RatioInTurns(HitsAmong(kMany), HitsAmong(kFew)); });

}  // namespace
}  // namespace orvane::bench
