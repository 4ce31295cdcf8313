/*
 * Runs each fuzz target on its own seeds and then on the inputs kept for it in the regressions
 * folder, as one parameterised test per target.
 */
#include "engine/core/values/Text.h"
#include "fuzz/Target.h"
#include "support/Archives.h"
#include "support/EngineTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

class FuzzTargetTest : public EngineTest, public testing::WithParamInterface<fuzz::Target> {};
// GoogleTest allows only letters, digits and underscores in these names, and they must stay
// distinct after the hyphens are replaced.
INSTANTIATE_TEST_SUITE_P(All, FuzzTargetTest, testing::ValuesIn(fuzz::AllTargets()),
                         [](const auto& info) { return engine::ReplaceAll(info.param.name, "-", "_"); });

TEST_P(FuzzTargetTest, AcceptsItsSeedsAndSurvivesWhatOnceBrokeIt) {
    const fuzz::Target& target = GetParam();
    for (const std::string& seed : target.seeds()) EXPECT_NO_THROW(target.read(seed)) << testing::PrintToString(seed);

    const std::filesystem::path kept = SampleContentFolder() / "../../fuzz/regressions";
    ASSERT_TRUE(exists(kept));
    // Unlike the seeds, these go through Accepts, whose answer is ignored: an input may be
    // refused, but no exception may escape.
    for (const auto& input : ReadFiles(kept / target.name)) {
        EXPECT_NO_THROW(fuzz::Accepts([&] { target.read(input.second); })) << input.first;
    }
    TakeErrors();  // many readers refuse with an error line
}

}  // namespace
}  // namespace orvane::test
