#include "engine/core/Files.h"
#include "engine/core/objects/Data.h"
#include "support/Archives.h"
#include "support/Process.h"
#include "support/SampleAssets.h"
#include "support/TemporaryFolder.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The whole sample as a player gets it, from the real programs.
class Tour : public testing::Test {
protected:
    Tour() { fs::copy(SampleContentFolder(), folder_ / "content", fs::copy_options::recursive); }

    /// Packs the content into a folder of this name, and publishes that.
    void Release(std::string_view app) const {
        Pack({"app", folder_ / "content", folder_ / app});
        Pack({"publish", folder_ / app, folder_ / "host"});
    }

    static void Pack(std::vector<std::string> arguments) {
        Process pack("orvane-pack", std::move(arguments));
        EXPECT_EQ(pack.Wait(), 0);
        EXPECT_EQ(pack.Errors(), "");
    }

    /// The client's command line for a host that has been started. The points of an input file are those of this size.
    std::vector<std::string> Arguments(Process& host, const fs::path& input) const {
        const auto lastWordOf = [&](std::string_view text) {
            const std::string line = host.WaitForLine(text).value();
            return line.substr(line.rfind(' ') + 1);
        };
        const std::string address = lastWordOf("Serving");
        return {"--app=" + (folder_ / "app").string(),
                "--data=" + (folder_ / "data").string(),
                "--input=" + input.string(),
                "--set=updateUrl=" + address,
                "--set=hostUrl=" + address,
                "--set=gamePort=" + lastWordOf("The game server"),
                "--headless",
                "--size=320x180",
                "--step=0.1"};
    }

    /// Follows the client from each line that its input waits for to the next, so that a failure names the step.
    static void ExpectToFinish(Process& client, const fs::path& input) {
        const auto entries = engine::Data::Parse(engine::ReadFile(input), input);
        for (const engine::Data& entry : entries.Items()) {
            if (!entry.Find("waitFor")) continue;
            const auto line = entry.At("waitFor").As<std::string>();
            ASSERT_TRUE(client.WaitForLine(line)) << "no line has '" << line << "'\n" << client.Errors();
        }
        EXPECT_EQ(client.Wait(), 0);
        EXPECT_EQ(client.Errors(), "");
    }

    TemporaryFolder folder_;
};

TEST_F(Tour, APlayerInstallsUpdatesAndPlaysWithoutAnError) {
    Release("app");
    WriteFiles(folder_ / "content", {{"Lua/News.lua", "return 'These are the scripts of version 2.'"}});
    Release("app2");
    const fs::path input = SampleContentFolder().parent_path() / "tour.json";
    Process host("orvane-devhost", {folder_ / "host", "--port", "0"});
    Process client("orvane", Arguments(host, input));

    ExpectToFinish(client, input);
    EXPECT_THAT(host.Output(), HasSubstr("update.upk1 200"));
    EXPECT_EQ(host.Errors(), "");
}

TEST_F(Tour, TheGameGoesOnWithoutItsServer) {
    Release("app");
    WriteFiles(folder_ / "input", {{"alone.json", R"([{"waitFor": "Session: No game server"},
        {"waitFor": "World: entered vale_village"}, {"waitFor": "Tutorial: Tap"}, {"frame": 2, "quit": 0}])"}});
    Process host("orvane-devhost", {folder_ / "host", "--port", "0"});
    std::vector<std::string> arguments = Arguments(host, folder_ / "input/alone.json");
    arguments.emplace_back("--set=gamePort=1");
    Process client("orvane", arguments);

    ExpectToFinish(client, folder_ / "input/alone.json");
}

}  // namespace
}  // namespace orvane::test
