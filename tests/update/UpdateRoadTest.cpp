// The whole road, through the real client.

#include <csignal>
#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/values/Text.h"
#include "engine/web/Download.h"
#include "support/EngineTest.h"
#include "support/Game.h"
#include "support/Process.h"
#include "support/WebServer.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using engine::Format;
using engine::ReadFile;
using engine::ReplaceFile;

// Input that answers the sample's confirm dialog, on a screen of 320 x 180.
constexpr std::string_view kAccept = R"j({"waitFor": "Confirm()"}, {"frame": 3, "tap": [191, 60]},)j";
constexpr std::string_view kRefuse = R"j({"waitFor": "Confirm()"}, {"frame": 3, "tap": [129, 60]},)j";

class UpdateRoadTest : public EngineTest {
protected:
    /// Starts a client that plays `input`, and quits once the scripts run.
    std::unique_ptr<Process> Start(const std::string& updateUrl, std::string_view input = {},
                                   const std::vector<std::string>& settings = {}) const {
        ReplaceFile(Scratch() / "input.json",
                    Format(R"([{0} {{"waitFor": "running version"}}, {{"quit": 0}}])", input));
        std::vector<std::string> arguments{"--app", App(), "--data", data_, "--input", Scratch() / "input.json"};
        arguments.insert(arguments.end(), {"--headless", "--step", "0.03"});
        arguments.insert(arguments.end(), screen_.begin(), screen_.end());
        arguments.insert(arguments.end(),
                         {"--set", "updateUrl=" + updateUrl, "--set", "hostUrl=" + WebServer::DeadAddress()});
        arguments.insert(arguments.end(), {"--set", "logServerUrl="});
        for (const std::string& setting : settings) arguments.insert(arguments.end(), {"--set", setting});
        return std::make_unique<Process>("orvane", arguments);
    }

    /// The version of the scripts that a client ran; 0 when it ran none.
    static int VersionRunBy(Process& client) {
        const std::optional<std::string> line = client.WaitForLine("running version");
        return line ? engine::ParseInt(engine::AfterLast(*line, ' ')).value() : 0;
    }

    void ExpectCacheIsUpToDate() const { EXPECT_TRUE(InstalledFiles(data_) == game_.Patched()); }

    Game game_;
    fs::path data_ = Scratch() / "phone";
    std::vector<std::string> screen_{"--size", "320x180"};
};

class UpdateFromNginxTest : public UpdateRoadTest {
protected:
    void SetUp() override {
        game_.Release(App());
        const int port = devhost::HttpServer(nullptr).Port();
        root_ = Format("http://127.0.0.1:{0}/", port);
        ReplaceFile(Scratch() / "nginx.conf", Format(R"(
            daemon off; master_process off; pid nginx.pid;
            events {{}}
            http {{
                log_format brief '$status $uri'; access_log /dev/stdout brief;
                client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
                server {{ listen 127.0.0.1:{0}; root {1}; }}
            }})",
                                                     port, game_.WebRoot()));
        nginx_.emplace("/usr/sbin/nginx",
                       std::vector<std::string>{"-p", Scratch(), "-c", "nginx.conf", "-e", "stderr"});
        ASSERT_TRUE(RunUntil([&] {
            const auto probe = engine::Download::Get(root_ + "ver/and/auditVersion.txt");
            probe->Wait();
            return !probe->HasFailed();
        })) << nginx_->Errors();
    }

    /// Runs a client to its end, and answers the version of the scripts that it ran.
    int Play(std::string_view input = {}, const std::vector<std::string>& settings = {}) {
        const std::size_t served = nginx_->Output().size();
        const std::unique_ptr<Process> client = Start(root_ + folder_, input, settings);
        EXPECT_EQ(client->Wait(), 0) << client->Errors();
        output_ = client->Output();
        errors_ = client->Errors();
        requests_ = nginx_->Output().substr(served);
        return VersionRunBy(*client);
    }

    std::optional<Process> nginx_;
    std::string root_;
    std::string folder_ = "ver/";
    /// Of the last run.
    std::string output_;
    std::string errors_;
    std::string requests_;
};

TEST_F(UpdateFromNginxTest, AnInstallFollowsItsHostThroughOnePatchAndThenSeveral) {
    EXPECT_EQ(Play(), 1);
    EXPECT_THAT(output_, HasSubstr("ClearCache()"));

    game_.Patch({{"Data/A.txt", "2"}, {"Data/B.txt", "2"}});
    EXPECT_EQ(Play(), 2);
    EXPECT_THAT(output_, Not(HasSubstr("ClearCache()")));
    ExpectCacheIsUpToDate();

    game_.Patch({{"Data/A.txt", "3"}});
    game_.Patch({{"Data/A.txt", "4"}, {"Data/C.txt", "4"}});
    EXPECT_EQ(Play(), 4);
    EXPECT_THAT(requests_, AllOf(Not(HasSubstr("upk1")), HasSubstr("upk2\n200 /ver/and/update.upk3\n")));
    EXPECT_EQ(errors_, "");
    EXPECT_EQ(ReadFile(data_ / "assets/versionData"), ";4;");
    ExpectCacheIsUpToDate();

    EXPECT_EQ(Play(), 4);
    EXPECT_THAT(requests_, Not(HasSubstr("upk")));
}

TEST_F(UpdateFromNginxTest, AnOldAppIsSentToTheStoreAndTheNewOneDropsItsCache) {
    game_.Patch({{"Data/Old.txt", "old"}});
    ASSERT_EQ(Play(), 2);

    // The new app starts again at patch level 1, below that of the cache.
    game_.Write({{"versionData.txt", "default;2;2.0;1;2.0.1;"}});
    game_.Release(Scratch() / "store");
    game_.Patch();
    ReplaceFile(game_.Hosted("appUrlConfig.txt"), "999991=wrong\r\n99999=https://store.invalid/game\r\n");
    EXPECT_EQ(Play(kAccept), 0);
    EXPECT_THAT(output_, HasSubstr("https://store.invalid/game\n"));
    EXPECT_THAT(requests_, Not(HasSubstr("upk")));

    fs::remove_all(App());
    fs::rename(Scratch() / "store", App());
    EXPECT_EQ(Play(), 3);
    EXPECT_THAT(InstalledFiles(data_), ElementsAre(testing::Key("lua/lua.bundle")));
}

TEST_F(UpdateFromNginxTest, APackageUnderReviewReadsTheAuditFolder) {
    fs::copy(game_.WebRoot() / "ver", game_.WebRoot() / "ver_audit", fs::copy_options::recursive);
    game_.Patch();
    ReplaceFile(game_.Hosted("auditVersion.txt"), "7.0,7.1");

    EXPECT_EQ(Play({}, {"phonePackageVersion=7.1"}), 1);
    EXPECT_THAT(requests_, HasSubstr("200 /ver_audit/and/versionData.txt"));
    EXPECT_EQ(Play({}, {"phonePackageVersion=7"}), 2);
}

TEST_F(UpdateFromNginxTest, ARedirectMovesEveryAddress) {
    game_.Patch();
    folder_ = "old/";
    WriteFiles(game_.WebRoot() / "old/and",
               {{"auditVersion.txt", ""}, {"versionData.txt", Format("moved@{0}ver/@{0}none/", root_)}});

    EXPECT_EQ(Play(), 2);
    EXPECT_THAT(requests_, Not(HasSubstr("404")));
}

TEST_F(UpdateFromNginxTest, TheReserveHostsStandInForTheVersionFileAndThePacks) {
    ASSERT_EQ(Play(), 1);
    game_.Patch();
    WriteFiles(game_.WebRoot() / "failing/and",
               {{"auditVersion.txt", ""}, {"checkLuaMd5.txt", ReadFile(game_.Hosted("checkLuaMd5.txt"))}});
    WriteFiles(data_ / "assets", {{"versionFileURL.txt", root_ + "failing/"},
                                  {"sourcesUpdateURL.txt", root_ + "failing/"},
                                  {"versionFileURLReserve.txt", root_ + "ver/"},
                                  {"sourcesUpdateURLReserve.txt", root_ + "ver/"}});

    EXPECT_EQ(Play(), 2);
    EXPECT_THAT(requests_, HasSubstr("404 /failing/and/versionData.txt\n200 /ver/and/versionData.txt\n"
                                     "404 /failing/and/update.upk1\n200 /ver/and/update.upk1\n"));
}

TEST_F(UpdateFromNginxTest, OnMobileDataOnlyALargeUpdateNeedsConsent) {
    game_.Patch({{"Data/Large.bytes", Noise(400 * 1024)}});
    EXPECT_EQ(Play({}, {"phoneNetwork=mobile"}), 2);

    game_.Patch({{"Data/Large.bytes", Noise(600 * 1024)}});
    EXPECT_EQ(Play(kRefuse, {"phoneNetwork=mobile"}), 0);
    EXPECT_THAT(output_, HasSubstr("0.59MB"));
    EXPECT_THAT(requests_, Not(HasSubstr("upk")));
    EXPECT_EQ(Play(kAccept, {"phoneNetwork=mobile"}), 3);
}

TEST_F(UpdateFromNginxTest, AStoredPackIsResumedOrTakenAsWhole) {
    ASSERT_EQ(Play(), 1);
    game_.Patch();
    game_.Patch();
    WriteFiles(data_ / "assets", {{"update.upk1", ReadFile(game_.Hosted("update.upk1"))},
                                  {"update.upk2", ReadFile(game_.Hosted("update.upk2")).substr(0, 100)}});

    EXPECT_EQ(Play(), 3);
    EXPECT_THAT(requests_, HasSubstr("416 /ver/and/update.upk1\n206 /ver/and/update.upk2\n"));
    ExpectCacheIsUpToDate();
}

TEST_F(UpdateRoadTest, QuitsPromptlyWhileBackgroundDownloadsStall) {
    WebServer server(game_.WebRoot());
    server.Misbehave("appSplite", {.stallAfter = 10});
    game_.Configure("uasAppSplit", "true");
    game_.Write({{"Data/Rest.txt", "rest"}, {"Lua/Main.lua", R"(
        function Main()
            local url, forever = VersionMgr.sourcesUpdateURL .. "and/appSpliteUpk1", 2000000000
            DownLoadFile.DownLoad(url, DownLoadFile.GetLocalAssetPath() .. "copy", forever)
            AssetsBehaviour.instance:AppSplitLoad(nil, function(done) if done == 10 then print("stalled") end end,
                                                  nil, nil, 0)
        end)"}});
    game_.Release(App());

    const std::unique_ptr<Process> client = Start(server.Address("ver/"));
    ASSERT_TRUE(client->WaitForLine("stalled")) << client->Errors();
    const auto asked = std::chrono::steady_clock::now();
    client->Signal(SIGTERM);

    EXPECT_EQ(client->Wait(), 0);
    // Left to itself, the stalled read would last for the loader's 10 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(9));
}

/// Fills the disk at each write of a first start with two patches in turn. The shares let CTest spread the turns.
class UpdateFullDiskTest : public UpdateRoadTest, public testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 16;

protected:
    UpdateFullDiskTest() {
        game_.Release(App());
        game_.Patch({{"Data/A.txt", "2"}});
        game_.Patch({{"Data/A.txt", "3"}});
    }

    /// The client quits at an alert, as it does once the scripts run.
    std::unique_ptr<Process> PlayUntilFullAt(int write) const {
        const fs::path library = fs::read_symlink("/proc/self/exe").replace_filename("libfull-disk.so");
        setenv("LD_PRELOAD", library.c_str(), 1);
        setenv("FULL_DISK_FOLDER", data_.c_str(), 1);
        setenv("FULL_DISK_AT", std::to_string(write).c_str(), 1);
        std::unique_ptr<Process> client = Start(server_.Address("ver/"));
        unsetenv("LD_PRELOAD");

        if (client->WaitForLine("AssetsBehaviour.Alert()")) client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(), 0) << client->Errors();
        return client;
    }

    WebServer server_{game_.WebRoot()};
};
INSTANTIATE_TEST_SUITE_P(Shares, UpdateFullDiskTest, testing::Range(0, UpdateFullDiskTest::kShares));

TEST_P(UpdateFullDiskTest, AlertsOrCompletesAndTheNextStartCompletes) {
    for (int write = GetParam() + 1; !HasFailure(); write += kShares) {
        data_ = Scratch() / Format("phone{0}", write);
        const std::unique_ptr<Process> cramped = PlayUntilFullAt(write);
        SCOPED_TRACE(Format("write {0}: {1}", write, cramped->Errors()));
        if (cramped->Errors().find("The disk fills") == std::string::npos) {
            EXPECT_GT(write, kShares) << "the disk never filled";
            return;
        }
        const std::optional<std::string> alert = cramped->WaitForLine("AssetsBehaviour.Alert()");
        engine::Log::Plain("Write {0}: {1}", write, alert.value_or("no alert"));
        EXPECT_THAT(alert.value_or(""), Not(HasSubstr("Check your connection")));  // room is wanted, not a network
        if (!alert) {
            EXPECT_EQ(VersionRunBy(*cramped), 3);
            ExpectCacheIsUpToDate();
        }

        const std::unique_ptr<Process> roomy = Start(server_.Address("ver/"));
        EXPECT_EQ(roomy->Wait(), 0);
        EXPECT_EQ(VersionRunBy(*roomy), 3);
        EXPECT_EQ(roomy->Errors(), "");
        ExpectCacheIsUpToDate();
        EXPECT_EQ(ReadFile(data_ / "assets/versionData"), ";3;");
        EXPECT_THAT(ReadFile(data_ / "prefs.json"), HasSubstr("1.0.3"));
    }
}

/// Kills the client again and again during an update of two patches, whose files overlap.
class UpdateKillTest : public UpdateRoadTest, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int kPacks = 2;

    UpdateKillTest() {
        game_.Release(App());
        for (unsigned pack = 0; pack < kPacks; ++pack) {
            FileMap changes;
            for (unsigned file = 0; file < 40; ++file) {
                changes[Format("Data/{0}.bytes", pack * 20 + file)] = Noise(8000, pack * 100 + file + 1);
            }
            game_.Patch(changes);
            patchedAfter_[pack] = game_.Patched();
        }
        server_.Misbehave("upk", {.bytesPerSecond = 2'000'000});
    }

    static std::string PackName(int pack) { return Format("update.upk{0}", pack + 1); }

    /// Whether each of the pack's files is there, in its version or in the next.
    bool IsUnpacked(int pack) const {
        FileMap installed = InstalledFiles(data_);
        return std::ranges::all_of(patchedAfter_[pack], [&](const auto& file) {
            return installed[file.first] == file.second || installed[file.first] == game_.Patched().at(file.first);
        });
    }

    /// Every request of the run that has ended must have spared the bytes that were on the disk before it.
    void ExpectNothingFetchedTwice() {
        for (int pack = 0; pack < kPacks; ++pack) {
            const std::vector<WebServer::Request> requests = server_.Requests(PackName(pack));
            for (; checked_[pack] < requests.size(); ++checked_[pack]) {
                if (stored_[pack] == 0) continue;
                EXPECT_EQ(requests[checked_[pack]].range, Format("bytes={0}-", stored_[pack]));
            }
            const fs::path file = data_ / "assets" / PackName(pack);
            const std::uintmax_t stored = exists(file) ? file_size(file) : 0;
            EXPECT_TRUE(stored >= stored_[pack] || IsUnpacked(pack)) << PackName(pack);
            stored_[pack] = stored;
        }
    }

    WebServer server_{game_.WebRoot()};
    std::array<FileMap, kPacks> patchedAfter_;
    std::array<std::uintmax_t, kPacks> stored_{};
    std::array<std::size_t, kPacks> checked_{};
};
INSTANTIATE_TEST_SUITE_P(Seeds, UpdateKillTest, testing::Values(1, 2, 3));

TEST_P(UpdateKillTest, LosesNothingAndNeverMixesVersions) {
    // Each kill comes up to so many milliseconds after a line of the log, so that a slow machine hits the same stages.
    const std::pair<std::string_view, int> moments[] = {
        {"StartDecodeApp()", 10}, {"UpdateNextVersion", 200}, {"UpdateNextVersion", 200}, {"RelaseeUpk()", 50},
        {"RelaseeUpk()", 100},    {"CodeHandler()", 3},       {"RelaseeUpk()", 50},       {"CodeHandler()", 3}};
    std::mt19937 random(GetParam());

    for (const auto& [line, longest] : moments) {
        SCOPED_TRACE(line);
        const std::unique_ptr<Process> client = Start(server_.Address("ver/"));
        client->WaitForLine(line);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (longest * 1000)));
        client->Kill();

        ExpectNothingFetchedTwice();
        if (const int version = VersionRunBy(*client)) {
            EXPECT_EQ(version, 3);
            ExpectCacheIsUpToDate();
        }
    }

    const std::unique_ptr<Process> client = Start(server_.Address("ver/"));
    EXPECT_EQ(VersionRunBy(*client), 3);
    EXPECT_EQ(client->Wait(), 0);
    EXPECT_EQ(client->Errors(), "");
    ExpectNothingFetchedTwice();
    ExpectCacheIsUpToDate();
    EXPECT_THAT(ReadFile(data_ / "prefs.json"), HasSubstr("1.0.3"));
}

class OtherBuildsThreads : public UpdateRoadTest {
protected:
    WebServer server_{game_.WebRoot()};
};

TEST_F(OtherBuildsThreads, AnExpansionFileBuildWaitsForItsFileAndThenStartsOnce) {
    game_.Configure("IsAndroidGoogleObbProject", "true");
    game_.Release(App());
    ASSERT_FALSE(exists(App() / "streaming/and"));

    const auto waiting = Start(server_.Address("ver/"), R"({"frame": 30, "quit": 0},)");
    EXPECT_EQ(waiting->Wait(), 0);
    EXPECT_THAT(waiting->Output(), AllOf(HasSubstr("Not Find Obb File :"), Not(HasSubstr("AssetsBehaviour.Init"))));

    for (const std::string_view input : {R"({"frame": 5, "tap": [100, 40]},)", ""}) {
        const auto client = Start(server_.Address("ver/"), input);
        EXPECT_EQ(VersionRunBy(*client), 1);
        EXPECT_EQ(client->Wait(), 0);
        EXPECT_EQ(client->Errors(), "");
        EXPECT_EQ(client->Output().find("AssetsBehaviour.Init"), client->Output().rfind("AssetsBehaviour.Init"));
    }
}

TEST_F(OtherBuildsThreads, AnObfuscatedIosBuildLoadsItsAssetsInCheckBagMode) {
    for (const char* field : {"useChangeSize", "useChangeName", "useXXtea"}) game_.Configure(field, "true");
    game_.Write(
        {{"Data/Now.txt", "at once"}, {"Props/Later.template", R"({"name": "over frames"})"}, {"Lua/Main.lua", R"(
        function Main()
            VersionMgr.instance.isIosCheckBag = true
            VersionMgr.instance:StopDeCodeApp()
            local text = Resourcer.GetBytes('Data', 'Now')
            Resourcer.GetAsync('Props', 'Later', function(prop) print(text .. ', ' .. prop.name .. ': running version 1') end)
        end)"}});
    game_.Release(App());
    ASSERT_FALSE(exists(App() / "streaming/and/data/now.bundle"));

    screen_ = {"--platform", "ios", "--size", "320x180"};
    const auto client = Start(server_.Address("ver/"));
    EXPECT_EQ(client->WaitForLine("running version"), "at once, over frames: running version 1");
    EXPECT_EQ(client->Wait(), 0);
    EXPECT_EQ(client->Errors(), "");
}

TEST_F(OtherBuildsThreads, AnAddressSavedInTheTestersPanelIsUsedByTheNextStart) {
    game_.Release(App());
    fs::copy(game_.WebRoot() / "ver", Scratch() / "first", fs::copy_options::recursive);
    game_.Patch();
    fs::rename(game_.WebRoot() / "ver", game_.WebRoot() / "ver_test");
    fs::rename(Scratch() / "first", game_.WebRoot() / "ver");

    // A silent host keeps the loading screen up: its hidden corner, then "adjust URL", then the switch to the test
    // folder.
    server_.Misbehave("auditVersion", {.silent = true});
    std::string clicks = R"({"waitFor": "AssetsBehaviour.StartUpdate"},)";
    for (int click = 1; click <= 20; ++click) clicks += Format(R"({{"frame": {0}, "tap": [10, 470]}},)", 2 * click + 2);
    clicks += R"({"frame": 46, "tap": [250, 230]}, {"frame": 52, "tap": [100, 75]}, {"frame": 58, "quit": 0},)";
    screen_ = {"--size", "854x480"};
    EXPECT_EQ(Start(server_.Address("ver/"), clicks, {"downloadTimeout=600"})->Wait(), 0);

    server_.Behave();
    EXPECT_EQ(VersionRunBy(*Start(server_.Address("ver/"))), 2);
}

}  // namespace
}  // namespace orvane::test
