#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/objects/SceneObject.h"
#include "support/TemporaryFolder.h"

namespace orvane::test {

/// A fresh engine, with an empty package and data folder, whose frames last exactly `kStep`. The test fails on any
/// error line that it does not take. Every test has a process of its own, so nothing is ever reset.
class EngineTest : public testing::Test {
protected:
    /// A power of two, so that sums of steps are exact.
    static constexpr float kStep = 1.0F / 32;

    explicit EngineTest(engine::PlatformKind platform = engine::PlatformKind::Android);
    /// Shuts the engine down while the members of a derived fixture still live.
    void TearDown() override;

    /// The package and the persistent data folder.
    std::filesystem::path App() const { return folder_ / "app"; }
    std::filesystem::path DataFolder() const { return folder_ / "data"; }
    /// A folder for anything else.
    std::filesystem::path Scratch() const { return folder_ / "scratch"; }

    /// Puts a file among the built-in resources, before the first is loaded: `AddResource("GUI/Bag.template", json)`.
    void AddResource(std::string_view fileName, std::string_view bytes) const;

    static void RunFrames(int count = 1);
    /// Runs frames until the condition holds; answers false when it does not within the patience.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition,
                                       std::chrono::seconds patience = std::chrono::seconds(30));

    /// The error lines written since the last call: `EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("...")))`.
    std::vector<std::string> TakeErrors();
    /// The same for all other lines.
    std::vector<std::string> TakeLines();

private:
    TemporaryFolder folder_;
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
    engine::Connection listening_;
};

}  // namespace orvane::test

// Tests read better without the prefix on the matchers that nearly all of them use.
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;
