#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/FrameLoop.h"
#include "platform/sdk/SDKHelper.h"
#include "support/Package.h"
#include "support/ScriptTest.h"
#include "support/WebServer.h"
#include "update/VersionMgr.h"

namespace orvane::test {
namespace {

using engine::Format;
using engine::ReadFile;
using testing::EndsWith;
using testing::StartsWith;

/// Drives the manager from Lua, without a front end. The package is at patch level 10.
class VersionMgrThreads : public ScriptTest {
protected:
    VersionMgrThreads() {
        MakePackage(App(), {{"versionData.txt", "default;3;1.2;10;1.2.10;"},
                            {"preloadFiles.txt", ";Data/B,Data/A,Data/C"},
                            {"Data/A.txt", "a"},
                            {"Data/B.txt", "b"},
                            {"Data/C.txt", "c"},
                            {"Lua/Main.lua", ""}});
        engine::SceneObject::Create("Sdk")->Add<SDKHelper>();
        VersionMgr::versionFileURL = VersionMgr::sourcesUpdateURL = server_.Address();
        VersionMgr::versionFileURLReserve = VersionMgr::sourcesUpdateURLReserve = server_.Address("reserve/");
        server_.Put("and/auditVersion.txt", "");
        server_.Put("and/checkLuaMd5.txt", "false");
        Offer("10");
        Run(R"(
            vm, names = VersionMgr.instance, {}
            for name, value in pairs(UpdateState) do names[value] = name end
            function Start(checked)
                states, failure, completed = {}, nil, false
                vm:StartUpdate(function() completed = true if AtEnd then AtEnd() end end, OnProgress,
                               function(state) states[#states + 1] = names[state] end,
                               function(kind, text) failure = kind .. " " .. text if AtEnd then AtEnd() end end,
                               true, checked)
            end
        )");
    }

    void Offer(std::string_view patches) const {
        server_.Put("and/versionData.txt", Format("default;3;1.2;{0};1.2.99;", patches));
    }
    /// Hosts the pack of a patch, and answers its entry in the version file.
    std::string Pack(int version, const FileMap& files) const {
        server_.Put(Format("and/update.upk{0}", version - 1), ZipOf(files));
        return Format("{0}={1}", version, ZipOf(files).size());
    }
    /// As on a second start of this app version.
    void Installed(std::string_view record) const {
        engine::Preferences::SetString("LOCAL_APP_DECODE_FLG", "1.2");
        engine::Preferences::SetInt("OVN__ResVer", 10);
        engine::ReplaceFile(cache_ / "versionData", record);
    }

    /// Runs the road to its end, and answers its states.
    static std::string Travel() {
        Run("Start()");
        return AwaitEnd();
    }
    static std::string AwaitEnd() {
        EXPECT_TRUE(RunUntil([] { return Eval<bool>("completed or failure ~= nil"); }));
        return Eval<std::string>("table.concat(states, ' ')");
    }
    static std::string Failure() { return Eval<std::string>("failure or ''"); }
    std::string Record() const { return ReadFile(cache_ / "versionData"); }

    WebServer server_;
    const std::filesystem::path cache_ = DataFolder() / "assets";
    const engine::Connection stepping_ =
        engine::FrameLoop::At(engine::Stage::Events, [] { VersionMgr::instance().Step(); });
};

TEST_F(VersionMgrThreads, DownloadsEveryPackAndThenUnpacksThemInOrder) {
    const FileMap first{{"x", "11"}, {"y", "11"}};
    Offer(Format("10=0,{0},12=0,{1},14", Pack(11, first), Pack(13, {{"y", "13"}})));
    Run(R"(
        seen = {}
        function OnProgress(done, total)
            if done ~= total then return end
            seen[#seen + 1] = table.concat({names[vm.state], vm:GetNextVer(), vm.localUpdateVer,
                                            vm:GetCurDownSize(), vm:GetCurUnpackUpkSize()}, " ")
            if seen[#seen] == seen[#seen - 1] then seen[#seen] = nil end
        end
        vm:Init()
    )");

    EXPECT_EQ(Travel(), "deCodeApp wait checkAudit check load code checkLuaMD5 preload done");

    const std::size_t size = ZipOf(first).size();
    EXPECT_THAT(Eval<std::vector<std::string>>("seen"),
                ElementsAre("load 11 10 0 0", Format("load 13 10 {0} 0", size), Format("code 11 10 {0} 0", size),
                            Format("code 13 11 {0} {0}", size), StartsWith("preload -1 14")));
    EXPECT_EQ(ReadFiles(cache_), (FileMap{{"versionData", ";14;"}, {"x", "11"}, {"y", "13"}}));
    EXPECT_THAT(ReadFile(DataFolder() / "prefs.json"), AllOf(HasSubstr("1.2.99"), HasSubstr("LOCAL_APP_DECODE_FLG")));
    EXPECT_TRUE(Eval<bool>("vm.onState == nil and vm.onComplete == nil"));
    EXPECT_EQ(Eval<std::string>("table.concat(vm:GetPreloadFileList(), ' ')"), "data/a PreloadLuaScript data/b data/c");
}

TEST_F(VersionMgrThreads, WaitsForTheFrontEndAndTakesALevelThatNeedsNoDownload) {
    Installed(";9;");
    Run("vm:Init() Start(function(hasUpdate) answer = hasUpdate end)");
    ASSERT_TRUE(RunUntil([] { return Eval<bool>("answer == false"); }));
    RunFrames(3);

    EXPECT_EQ(Record(), ";10;");
    Run("vm:LoadPreload()");
    EXPECT_EQ(AwaitEnd(), "checkAudit check wait checkLuaMD5 preload done");
}

TEST_F(VersionMgrThreads, TheFirstRunResetForgetsTheRecordThatItDeletes) {
    WriteFiles(cache_, {{"versionData", ";11;gui/old"}, {"gui/old.bundle", "old"}});
    Offer(Pack(11, {{"x", "11"}}));
    Run("vm:Init() assert(vm.localUpdateVer == 11 and vm:HasUpdate('gui/old'))");

    Travel();

    EXPECT_EQ(ReadFiles(cache_), (FileMap{{"versionData", ";11;"}, {"x", "11"}}));
}

TEST_F(VersionMgrThreads, ARecordThatCannotBeParsedCountsAsAbsent) {
    for (const char* record : {"", ";12", ";x;", ";99999999999;"}) {
        Installed(record);
        EXPECT_EQ(Eval<int>("vm:Init() or vm.localUpdateVer"), 10) << record;
    }
}

TEST_F(VersionMgrThreads, TheUpdateListOutlivesAFailedRoad) {
    Installed(";10;gui/a,gui/b");
    Offer(Pack(11, {{"x", "11"}}));
    server_.Misbehave("upk", {.status = 503});
    Run("vm:Init()");
    EXPECT_EQ(Travel(), "checkAudit check load error");
    EXPECT_EQ(Failure(), "1 HTTP status 503");
    EXPECT_EQ(server_.Requests("upk").back().path, "/reserve/and/update.upk10");

    server_.Behave();
    Travel();
    EXPECT_EQ(Record(), ";11;gui/a,gui/b");
}

TEST_F(VersionMgrThreads, EachFailureHasItsKindStateAndText) {
    Installed(";10;");
    engine::Settings::Set("phonePackageVersion", "");
    engine::ReplaceFile(cache_ / "update.upk11/in the way", "");
    server_.Put("and/update.upk10", "no archive");
    Run("vm:Init()");

    const struct {
        std::string audit;
        std::string version;
        std::string states;
        testing::Matcher<std::string> failure;
    } cases[] = {
        {"1.0", "", "checkAudit", "3 appBuildVersion is Null"},
        {"", "<html>", "checkAudit check errorCode", AllOf(StartsWith("3 http"), EndsWith(",res=<html>"))},
        {"", "moved@http://127.0.0.1:1/", "checkAudit check errorCode", StartsWith("3 ")},
        {"", "default;3;1.2;11=10;x", "checkAudit check load code errorCode", StartsWith("2 ")},
        {"", "default;3;1.2;12=10;x", "checkAudit check load error", StartsWith("2 cannot open")},
        {"", "x@http://127.0.0.1:1/@y", "checkAudit check checkAudit", AllOf(StartsWith("1 "), HasSubstr("auditV"))},
    };
    for (const auto& [audit, version, states, failure] : cases) {
        SCOPED_TRACE(version);
        server_.Put("and/auditVersion.txt", audit);
        server_.Put("and/versionData.txt", version);
        EXPECT_EQ(Travel(), states);
        EXPECT_THAT(Failure(), failure);
        EXPECT_TRUE(Eval<bool>("vm.state == UpdateState.none and vm.onError == nil and vm.localUpdateVer == 10"));
    }
    EXPECT_FALSE(exists(cache_ / "update.upk10"));
}

TEST_F(VersionMgrThreads, ANegativePackSizeIsMalformedAndLeavesTheLevelForTheRightFile) {
    Installed(";10;");
    const std::string patch = Pack(11, {{"x", "11"}});
    const std::size_t size = ZipOf({{"x", "11"}}).size();
    // The third entry's size takes the second's off the total, which would leave nothing to download.
    Offer(Format("10=0,{0},12=-{1}", patch, 2 * size));
    Run("vm:Init()");
    EXPECT_EQ(Travel(), "checkAudit check errorCode");
    EXPECT_THAT(Failure(), StartsWith("3 http"));
    EXPECT_EQ(Record(), ";10;");

    Offer(Format("10=0,{0}", patch));
    EXPECT_THAT(Travel(), EndsWith("load code checkLuaMD5 preload done"));
    EXPECT_EQ(Record(), ";11;");
    EXPECT_EQ(ReadFile(cache_ / "x"), "11");
}

TEST_F(VersionMgrThreads, TheSixthRedirectOfARoadIsMalformed) {
    server_.Put("and/versionData.txt", Format("@{0}@{0}", server_.Address()));
    Run("vm:Init()");

    for (const std::size_t requests : {6U, 12U}) {
        EXPECT_THAT(Travel(), EndsWith("check errorCode"));
        EXPECT_EQ(server_.Requests("versionData").size(), requests);
    }
}

TEST_F(VersionMgrThreads, TheReserveVersionHostIsAskedOnceARun) {
    server_.Misbehave("versionData", {.status = 500});
    Run("vm:Init()");

    EXPECT_THAT(Travel(), EndsWith("check errorGetVer"));
    EXPECT_THAT(Travel(), EndsWith("check errorGetVer"));

    EXPECT_EQ(server_.Requests("reserve").size(), 1U);
    EXPECT_THAT(Failure(), AllOf(StartsWith("1 http"), EndsWith(":HTTP status 500")));
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(3), testing::Each(HasSubstr("www error!"))));
}

TEST_F(VersionMgrThreads, HostsThatDripLeadToTheReserveAndThenToTheErrorAndARetryResumesThePack) {
    engine::Settings::Set("packRateSeconds", "1");
    std::string pack;
    for (int line = 0; line < 400; ++line) pack += Format("{0}\n", line);
    const std::string zip = ZipOf({{"x", pack}});
    server_.Put("and/update.upk10", zip);
    server_.Put("reserve/and/update.upk10", zip);
    Offer(Format("11={0}", zip.size()));
    Installed(";10;");
    Run("vm:Init()");

    server_.Misbehave("versionData", {.endless = true, .bytesPerSecond = 4});
    EXPECT_THAT(Travel(), EndsWith("check errorGetVer"));
    EXPECT_THAT(Failure(), AllOf(StartsWith("1 http"), EndsWith(":less than 1024 bytes in 1 s")));
    EXPECT_EQ(server_.Requests("reserve/and/versionData").size(), 1U);
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(2), testing::Each(HasSubstr("www error!"))));

    server_.Behave();
    server_.Misbehave("update.upk10", {.bytesPerSecond = 4});
    EXPECT_THAT(Travel(), EndsWith("check load error"));
    EXPECT_EQ(Failure(), "1 less than 1024 bytes in 1 s");
    EXPECT_EQ(server_.Requests("reserve/and/update.upk10").size(), 1U);
    EXPECT_THAT(server_.Requests("reserve/and/update.upk10").back().range, StartsWith("bytes="))
        << "the reserve takes up where the first host stopped";
    const std::uintmax_t kept = std::filesystem::file_size(cache_ / "update.upk10");

    server_.Behave();
    EXPECT_THAT(Travel(), EndsWith("load code checkLuaMD5 preload done"));
    EXPECT_EQ(server_.Requests("update.upk10").back().range, Format("bytes={0}-", kept));
    EXPECT_EQ(ReadFile(cache_ / "x"), pack);
}

TEST_F(VersionMgrThreads, ARoadStartedFromTheLastCallbackOfAnotherRunsToItsEnd) {
    Run(R"(
        local sound = VersionMgr.versionFileURL
        VersionMgr.versionFileURL = ""
        ends = ""
        function AtEnd()
            ends = ends .. (completed and "c" or "f")
            VersionMgr.versionFileURL = sound
            if #ends < 3 then Start() end
        end
        vm:Init()
    )");

    EXPECT_EQ(Travel(), "checkAudit check checkLuaMD5 preload done");
    EXPECT_EQ(Eval<std::string>("ends"), "fcc");
}

TEST_F(VersionMgrThreads, TellsWhatIsOnTheDevice) {
    Installed(";10;data/a,data/lost");
    WriteFiles(cache_, {{"data/a.bundle", ZipOf({{"Data/A.txt", "patched"}})}, {"data/new.bundle", ""}});
    Run(R"(
        vm:Init()
        assert(vm:InAppSource("Shader/Any") and vm:InAppSource("Data/B") and vm:InAppSource("Data/New"))
        assert(not vm:InAppSource("Data/D"))
        vm:AddDownLoadFile("data/d.bundle") vm:RemoveDownLoadFile("data/b.bundle")
        assert(vm:InAppSource("Data/D") and not vm:InAppSource("Data/B"))

        assert(vm:GetUpdateAssetsPath("data/a") == "file://" .. DownLoadFile.GetLocalAssetPath())
        assert(vm:GetUpdateAssets("data/a") and not vm:GetUpdateAssets("data/new"))
        assert(vm:GetUpdateAssetsAsycn("data/a", 0, error, error) and not vm:GetUpdateAssets("data/lost"))
        assert(vm:AppSplitLoaded() and vm:GetAppVersion() == 3 and not vm:CheckAppDecode())
    )");
    EXPECT_THAT(TakeErrors(), ElementsAre("createFromCache not found:" + (cache_ / "data/lost.bundle").string()));
}

TEST_F(VersionMgrThreads, AnyStateThatAScriptForcesIsHarmless) {
    Run("for state in pairs(names) do vm.state = state vm:Step() vm:Step() end vm:AppSplitLoadPuase(true) vm:Clear()");
}

}  // namespace
}  // namespace orvane::test
