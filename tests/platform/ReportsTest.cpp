/*
 * Drives the install reports, the analytics events and the signed platform notice, and checks the
 * posts that reach local web servers along with the lines logged on the way. The first fixture
 * runs game, scripts and server inside the test process, so a test can change fields, replace
 * device answers and count threads. The second starts the real client as a separate process, lets
 * it update itself and judges it by its output and its posts. Posts arrive asynchronously, so
 * tests wait for a count or a line before they inspect the requests.
 */
#include <chrono>
#include <csignal>

#include "app/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"
#include "engine/device/DeviceBridge.h"
#include "engine/web/Download.h"
#include "engine/web/Transfer.h"
#include "platform/reports/LogHelp.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/PhoneTest.h"
#include "support/Process.h"
#include "support/WebServer.h"
#include "update/VersionMgr.h"
#include "util/Util.h"

namespace orvane::test {
namespace {

using engine::Settings;
using testing::MatchesRegex;

/// The values of one field of the posts to a path, in the order of arrival.
std::vector<std::string> Posted(const WebServer& server, std::string_view path, const std::string& field) {
    std::vector<std::string> values;
    // A request without the field makes at() throw, so an incomplete post fails the test instead
    // of being passed over.
    for (const WebServer::Request& request : server.Requests(path)) values.push_back(request.fields.at(field));
    return values;
}

// Game, scripts and web server share one process here. The settings and the version resource are
// in place before the game starts and LogHelp is added.
class ReportsThreads : public PhoneTest {
protected:
    ReportsThreads() {
        Settings::Set("hostUrl", server_.Address());
        Settings::Set("logServerUrl", server_.Address("logUpload"));
        Settings::Set("clientSecret", "secret-salt");
        // The space and the quotes put both encodings to the test: the form body must carry
        // A%20%22B%22, and the JSON record A \"B\".
        Settings::Set("phoneModel", R"(A "B")");
        // The last piece, 1.0.1, is the version that the install reports carry as app_ver once a
        // script has passed GetLocalUpdataShowVer to SetAppVer.
        AddResource("versionData.txt", "default;1;1.0;1;1.0.1;");
        StartGame();
        root_->Add<LogHelp>();
        // Script globals, used by the scripts of the tests below.
        Run("Help, Events = LogHelp.instance, DataAnalysisToSDK.Instantce");
    }

    /// Reports a milestone on each of `count` frames, as a script may.
    static void ReportEachFrame(int count) {
        // The doubled braces come out of Format as an empty Lua string of JSON, {}. The counter is
        // a script global on purpose: a test reads it with Eval to learn when the last milestone
        // has been sent.
        Run(engine::Format(R"(posted = 0
            Looper.OnFrame(function()
                if posted == {0} then return end
                posted = posted + 1
                Events:SendGameDataToSDK('DataType_InstallApp', '{{}}')
            end))",
                           count));
    }

    // Waits for at least `count` posts to the path and returns a copy of the latest one.
    WebServer::Request Await(std::string_view path, std::size_t count = 1) {
        EXPECT_TRUE(RunUntil([&] { return server_.Requests(path).size() >= count; })) << path;
        return server_.Requests(path).back();
    }

    // As a member it is built before the constructor body runs, which already asks it for
    // addresses.
    WebServer server_;
};

TEST_F(ReportsThreads, InstallReportsCarryTheirFieldsInOrderAndTheSignature) {
    // The first argument, 2 ^ 40, must arrive as 1099511627776, which 32 bits could not hold; the
    // negative status must keep its sign.
    Run(R"(Help:SetAppVer(Help:GetLocalUpdataShowVer())
           Help:ActiveGameHttpRequest(); Help:LoadVersionHttpRequest(); Help:UpdateVersionHttpRequest(2 ^ 40, -11, 7))");
    // The signature is the MD5 of the device identifier followed by clientSecret. The body is
    // compared as one string, so the order of the fields matters as well as their values.
    const std::string common =
        "sign=" + Util::md5("simulated-phone-0001secret-salt") +
        "&device_model=A%20%22B%22&os_name=android&os_ver=13&mac_addr=02%3A00%3A00%3A00%3A00%3A01"
        "&udid=simulated-phone-0001&app_ver=1.0.1&network=wifi&platform_tag=OVERSEA&group_id=2"
        "&channel_id=1";
    EXPECT_EQ(Await("/log/activation").body, common);
    // The time differs on each run, so only its shape is checked: ten digits, as seconds since
    // 1970 have. The expression must match the whole body, so an extra field would fail.
    EXPECT_THAT(Await("/log/load").body, MatchesRegex(common + "&update_time=[0-9]{10}"));
    EXPECT_THAT(
        Await("/log/update").body,
        MatchesRegex(common + "&reach_update_time=1099511627776&update_status=-11&update_time=[0-9]{10}&use_time=7"));
    // The secret goes into the hash, but must not appear in the log in plain form.
    EXPECT_THAT(TakeLines(), Not(Contains(HasSubstr("secret-salt"))));
}

TEST_F(ReportsThreads, CheckBagModeStopsTheInstallReportsButNotTheLogServersPosts) {
    VersionMgr::instance().isIosCheckBag = true;
    Run(R"(Help:ActiveGameHttpRequest(); Help:LoadVersionHttpRequest(); Help:UpdateVersionHttpRequest(0, 0, 0)
           Events:SendGameDataToSDK(Events.DataType_DownPercent, '{}')
           Events:SendGameDataToSDK(DataAnalysisToSDK.DataType_CreateCharacter, {['a"'] = 'b\n', level = 12}))");
    const WebServer::Request post = Await("/logUpload");
    EXPECT_THAT(post.body, testing::StartsWith("dataType=DataType_CreateCharacter&data="));
    // std::size of the literal also counts its closing zero: 18 characters give 19, which skips
    // the comma after the time too. The rest then begins at "deviceID".
    EXPECT_EQ(
        post.fields.at("data").substr(std::size(R"({"time":1234567890)")),
        R"("deviceID":"simulated-phone-0001","deviceName":"A \"B\"","versionID":"0.0.0","appType":"FullAndroid"})");
    // Counts requests on all paths, so it also shows that neither the three install reports nor
    // the DownPercent event was posted.
    EXPECT_EQ(server_.Requests().size(), 1);
    // The scripts passed a Lua table; it reaches the plug-in as JSON, with the quote and the line
    // break escaped and the number 12 turned into text.
    EXPECT_THAT(TakeLines(), Contains(R"(Phone: analytics event DataType_CreateCharacter {"a\"":"b\n","level":"12"})"));
}

TEST_F(ReportsThreads, AnEventWithoutANameAMissingPlugInAndAFailedPostAreErrorLines) {
    engine::DeviceBridge::Class("com.dorv.plugins.DataAnalysisToSDK")->SetField("instance", nullptr);
    server_.Misbehave("logUpload", {.status = 500});
    // The event without a name stops at its error line. The second one finds no plug-in but is
    // still posted, and the server's status 500 produces the third error some time later.
    Run("Events:SendGameDataToSDK(nil, '{}'); Events:SendGameDataToSDK('DataType_InstallApp', '{}')");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("SendGameDataToSDK infoType is null !", "找不到 com.dorv.plugins.DataAnalysisToSDK "));
    std::vector<std::string> errors;
    // The lines are kept within the condition, because TakeErrors hands them out once and a later
    // call would not return them.
    EXPECT_TRUE(RunUntil([&] { return !(errors = TakeErrors()).empty(); }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("PostData() \nerrorMsg=")));
}

/// How many of the lines hold the text.
std::size_t Count(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

TEST_F(ReportsThreads, MilestonesToALogServerWhoseAnswersNeverEndHoldLittleAndEnd) {
    Engine::SetNeedDebugGameFlow(true);
    server_.Misbehave("logUpload", {.endless = true});
    constexpr int kPosts = 30;
    ReportEachFrame(kPosts);

    std::size_t complete = 0;
    // TakeLines empties the log at each turn, so the completions are added up across turns.
    EXPECT_TRUE(RunUntil([&] { return (complete += Count(TakeLines(), "upload complete!")) == kPosts; }));
    EXPECT_EQ(server_.Requests("logUpload").size(), std::size_t{kPosts});
    // The bound is an average of 32 MiB for each post, 32 << 20 being 33554432 bytes. Reading the
    // endless answers without limit would exceed it; the 64-bit factor keeps the product from
    // overflowing an int.
    EXPECT_LT(server_.BytesSent(), kPosts * std::int64_t{32 << 20});
}

TEST_F(ReportsThreads, MilestonesToALogServerThatNeverAnswersHoldFewConnectionsAndTheQueueDropsTheRest) {
    using Clock = std::chrono::steady_clock;
    Engine::SetNeedDebugGameFlow(true);
    // Held by pointer so that it can be destroyed in mid-test, which ends the connections it never
    // answers.
    auto silent = std::make_unique<WebServer>();
    silent->Misbehave("logUpload", {.silent = true});
    Settings::Set("logServerUrl", silent->Address("logUpload"));
    // Once the server has answered, its threads are all there, and so is the network thread.
    const auto warmUp = engine::Download::Get(silent->Put("a", "a"));
    ASSERT_TRUE(RunUntil([&] { return warmUp->IsDone(); }));
    const std::size_t before = CountThreadsAndDescriptors();
    // Fills the active places and the waiting queue, and leaves 20 posts over that can find no
    // room.
    constexpr int kPosts = engine::Download::kReportsPerHost + engine::Download::kWaitingReportsPerHost + 20;
    const Clock::time_point start = Clock::now();
    ReportEachFrame(kPosts);

    std::vector<std::string> lines;
    const auto collect = [&] {
        std::ranges::move(TakeLines(), std::back_inserter(lines));
        std::ranges::move(TakeErrors(), std::back_inserter(lines));
    };
    // Past the turn that each post waits for, only the room of the host holds the others back.
    ASSERT_TRUE(RunUntil([&] {
        collect();
        // Both conditions are needed: all milestones must be sent, and twice the patience must
        // have passed, or a post still waiting its turn would pass for one held back by the host's
        // limit.
        return Eval<int>("posted") == kPosts && Clock::now() - start > 2 * engine::Transfer::kPatience;
    }));
    EXPECT_EQ(silent->Requests("logUpload").size(), std::size_t{engine::Download::kReportsPerHost});
    // Allows eight threads and descriptors, taken together, for each active report on top of the
    // count taken after the warm-up.
    EXPECT_LT(CountThreadsAndDescriptors(), before + 8 * engine::Download::kReportsPerHost);
    EXPECT_GE(Count(lines, "is dropped: 100 reports wait for 127.0.0.1:"), 20U);

    silent.reset();
    // Each post, dropped or not, must close with one of these two lines, so the sum shows that
    // none vanishes silently.
    const auto ended = [&] { return Count(lines, "upload complete!") + Count(lines, "PostData() \nerrorMsg="); };
    EXPECT_TRUE(RunUntil([&] { return collect(), ended() == kPosts; }));
}

TEST_F(ReportsThreads, ABadDeviceRecordKeepsWhatCameBeforeTheFault) {
    // group_id is no number, so reading stops there: udid has already been taken over, while
    // group_id keeps its former 2.
    activity_->answers["GetDevicesInfo"] = R"({"udid":"u","device_model":"m","os_ver":"v","group_id":"x"})";
    EXPECT_THAT(ErrorOf("Help:InitDeviceInfo()"), HasSubstr("group_id"));
    EXPECT_TRUE(Eval<bool>("Help.udid == 'u' and Help.group_id == 2"));

    activity_->answers["GetDevicesInfo"] =
        R"({"udid":"u","device_model":"m","os_ver":"v","group_id":"5","os_name":"o","mac_addr":null})";
    // A numeric text is accepted for group_id, a null mac_addr leaves the field empty, and logSign
    // is computed anew from the new udid, u. Md5Sum hashes a character outside ASCII as a single
    // question mark.
    Run(R"(Help.mac_addr = ''; Help:InitDeviceInfo()
           assert(Help.group_id == 5 and Help.mac_addr == '' and Help.logSign == Util.md5('usecret-salt'))
           assert(Help:Md5Sum('a汉') == Util.md5('a?') and Help.ip:match('^%d+%.%d+%.%d+%.%d+$')))");
}

TEST_F(ReportsThreads, ThePlatformNoticeIsSignedOverItsFields) {
    Settings::Set("platformAppKey", "key");
    LogHelp::instance()->device_model = "m";
    // The fields stand in alphabetical order, and the final ampersand belongs to the signed text:
    // the hash covers it and then the key.
    const std::string fields =
        "appid=1&channel=1&cid=c&did=simulated-phone-0001&dtype=m&event=1005&idfa=0&os=android&plat=2"
        "&tagname=CreaterRole&uid=u&";
    EXPECT_EQ(LogHelp::instance()->SendMessageToPlatform(1005, "c", "u").Encoded(),
              fields + "sign=" + Util::md5(fields + "key"));
}

/// The real client, on its way through an update.
class ReportsOfAnUpdateTest : public EngineTest {
protected:
    // Main.lua is written before the release so that it is part of it. It sends two events and
    // then prints running, the line that shows the game itself is up.
    ReportsOfAnUpdateTest() {
        game_.Write({{"Lua/Main.lua", R"(function Main()
            for _, event in ipairs{'SuccessJoinGameWorld', 'CreateCharacter'} do
                DataAnalysisToSDK.Instantce:SendGameDataToSDK('DataType_' .. event, '{}')
            end
            print('running')
        end)"}});
        game_.Release(App());
        game_.Patch();
    }

    // The data folder is the same on each start, so a second client finds what the first one
    // stored. Updates come from the fixture's server, whichever server gets the reports.
    std::unique_ptr<Process> Start(const std::string& reportServer) const {
        return std::make_unique<Process>(
            "orvane", std::vector<std::string>{"--app", App(), "--data", Scratch() / "phone", "--headless", "--size",
                                               "64x36", "--set", "updateUrl=" + server_.Address("ver/"), "--set",
                                               "hostUrl=" + reportServer});
    }

    /// The analytics events that reached the phone's plug-in, less those that tell of progress.
    static std::vector<std::string> Milestones(const Process& client) {
        std::vector<std::string> events;
        const std::string output = client.Output();
        for (const std::string_view line : engine::Split(output, '\n')) {
            // The second piece is the text behind the marker. InstallApp {} becomes InstallApp,
            // while StartDownResource {"version":"2"} keeps its data because only an empty record
            // is cut off.
            const auto pieces = engine::Split(line, "Phone: analytics event DataType_");
            if (pieces.size() < 2 || pieces[1].starts_with("DownPercent") || pieces[1].starts_with("FirstByte"))
                continue;
            events.push_back(engine::ReplaceAll(pieces[1], " {}", ""));
        }
        return events;
    }

    // Must stay ahead of server_, whose initializer asks it for the web root; members are built in
    // the order of declaration.
    Game game_;
    WebServer server_{game_.WebRoot()};
};

TEST_F(ReportsOfAnUpdateTest, TheServerHearsEachStepUntilThePlayerHasJoinedTheWorldAndNeverAgain) {
    auto client = Start(server_.Address());
    ASSERT_TRUE(client->WaitForLine("DataType_PreloadFinish")) << client->Errors();
    EXPECT_THAT(
        Milestones(*client),
        ElementsAre("InstallApp", "ExtractDataStart", "ExtractDataFinish", "GetGameVersionData",
                    R"(StartDownResource {"version":"2"})", "DownResourceHalf", "FinishDownResource", "ExtractUPKHalf",
                    "ExtractUPKFinish", "SuccessJoinGameWorld", "CreateCharacter", "PreloadFinish"));

    // The posts checked below add up to 14: one activation, five updates and eight uploads.
    // Killing the client earlier could cut some of them off.
    ASSERT_TRUE(RunUntil([&] { return server_.Requests("/log").size() >= 14; }));
    client->Kill();
    EXPECT_EQ(server_.Requests("/log").front().path, "/log/activation");
    EXPECT_THAT(Posted(server_, "/log/update", "update_status"), ElementsAre("11", "0", "0", "10", "1"));
    EXPECT_THAT(Posted(server_, "/log/update", "app_ver"), Contains("1.0.2").Times(1));
    // Fewer than the plug-in heard: the two ExtractData events are left out, and after
    // SuccessJoinGameWorld neither CreateCharacter nor PreloadFinish is posted.
    EXPECT_THAT(Posted(server_, "/logUpload", "dataType"),
                ElementsAre("DataType_InstallApp", "DataType_GetGameVersionData", "DataType_StartDownResource",
                            "DataType_DownResourceHalf", "DataType_FinishDownResource", "DataType_ExtractUPKHalf",
                            "DataType_ExtractUPKFinish", "DataType_SuccessJoinGameWorld"));

    // The second run starts on the data of the first. It reports its activation again, but the
    // uploads stay at eight, so the end of the milestones outlasts the process.
    client = Start(server_.Address());
    ASSERT_TRUE(client->WaitForLine("DataType_PreloadFinish"));
    EXPECT_TRUE(RunUntil([&] { return server_.Requests("/log/activation").size() == 2; }));
    EXPECT_EQ(server_.Requests("/logUpload").size(), 8);
}

TEST_F(ReportsOfAnUpdateTest, AReportServerThatIsDownOrStallsHoldsUpNeitherTheGameNorItsEnd) {
    WebServer stalling;
    stalling.Misbehave("/", {.silent = true});
    for (const std::string& address : {stalling.Address(), WebServer::DeadAddress()}) {
        // Each round begins as a new installation, so the second address meets the same reports as
        // the first.
        std::filesystem::remove_all(Scratch() / "phone");
        const auto client = Start(address);
        ASSERT_TRUE(client->WaitForLine("running")) << client->Errors();
        // Only for the stalling server: no error by the time the game runs means that it did not
        // wait for a post to time out. A dead address may fail at once, so errors prove nothing
        // there.
        if (address == stalling.Address()) {
            EXPECT_EQ(client->Errors(), "") << "a post has timed out first";
        }
        client->Signal(SIGTERM);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(client->Wait(), 0);
        // Bounds the time from the signal to the exit, so posts still open may not hold up the
        // end.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
    }
}

}  // namespace
}  // namespace orvane::test
