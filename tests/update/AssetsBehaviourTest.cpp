/*
 * Plays the start-up and update of the sample game against local web servers and checks dialogs,
 * progress, installed files and script state. Game prepares a release and its patches, WebServer
 * serves them and can be told to misbehave for requests whose path matches a text, and Boot loads
 * the first level, after which frames are run until a condition holds. Release gives version 1 and
 * each Patch the next one. Later fixtures add a running game and an app whose remaining assets are
 * downloaded during play. Passing Lua's error as a callback makes a test fail if that callback is
 * ever used.
 */
#include "app/Engine.h"
#include "app/scripting/LuaClientOVN.h"
#include "app/scripting/LuaLoadFileOVN.h"
#include "engine/content/Levels.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/objects/World.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "scene/Scene.h"
#include "support/FileSizeLimit.h"
#include "support/Game.h"
#include "support/ScriptTest.h"
#include "support/WebServer.h"
#include "update/AssetsBehaviour.h"
#include "update/screens/LoadingPanel.h"

namespace orvane::test {
namespace {

using engine::Application;
using engine::Format;
using engine::ReadFile;
using engine::ReplaceFile;
using engine::SceneObject;

// The two dialogs are separate objects, so an alert and a question can be open together.
constexpr std::string_view kAlert = "UI_LoadConfirmPanel";
constexpr std::string_view kConfirm = "UI_LoadConfirmPanel2";
constexpr int kNetworkAdvice = 18;
constexpr int kStorageAdvice = 19;

std::string Phrase(int number) {
    return engine::Localization::Get(Format("AssetsBehaviour/desc_{0}", number));
}

using FrontEndTest = ScriptTest;

TEST_F(FrontEndTest, BeforeTheRoadItHoldsNoServices) {
    EXPECT_TRUE(Eval<bool>("AssetsBehaviour.instance.vm == nil and AssetsBehaviour.instance.am == nil"));
    EXPECT_EQ(Eval<int>("AssetsBehaviour.instance.currentState"), static_cast<int>(UpdateState::none));
}

/// Runs the sample's first level in this process, against a server that can change its ways between two frames.
class AssetsBehaviourThreads : public ScriptTest {
protected:
    // The members are already built when this body runs, so the server has its address. Both
    // settings have to be in place before Boot, or the game would look for its updates elsewhere.
    AssetsBehaviourThreads() {
        StopScripts();
        LuaLoadFileOVN::SetInstance(std::make_shared<LuaLoadFileOVN>());
        engine::Settings::Set("updateUrl", server_.Address("ver/"));
        engine::Settings::Set("hostUrl", server_.Address());
    }

    // The assertion leaves just this function; the caller goes on and fails at its next wait.
    static void Boot() { ASSERT_TRUE(engine::Levels::Load("Boot")); }

    [[nodiscard]] static bool ReachesVersion(int version) {
        // The instance is tested first because Version can be read only once the scripts have a
        // client, and that is gone for a while during a restart.
        return RunUntil([&] { return LuaClientOVN::Instance() && Eval<int>("Version") == version; });
    }
    [[nodiscard]] static bool Reaches(std::string_view condition) {
        return RunUntil([&] { return Eval<bool>(condition); });
    }

    static engine::Ref<SceneObject> Part(std::string_view dialog, std::string_view part) {
        return SceneObject::Find(Format("{0}/trsContent/{1}", dialog, part));
    }
    /// Waits for the dialog.
    static std::string TextOf(std::string_view dialog, std::string_view label = "txt_label") {
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Part(dialog, label)); }));
        return Part(dialog, label)->Get<engine::Label>()->Text();
    }
    // Does not wait for the dialog, so TextOf or another wait has to come first.
    static void Click(std::string_view dialog, std::string_view button = "btn_ok") {
        Part(dialog, button)->Get<engine::Button>()->Click();
    }

    // Gives null while no loading screen is in the world, which is how the tests see that it was
    // closed.
    static LoadingPanel* Screen() {
        const std::vector<LoadingPanel*> screens = engine::World::FindAll<LoadingPanel>();
        return screens.empty() ? nullptr : screens.front();
    }

    // Declared before the server, whose initialiser asks it for the web root.
    Game game_;
    WebServer server_{game_.WebRoot()};
};

// One way for a host to fail. The fault spoils the transfer, spoil changes the file itself, and
// untrusted sends the game to a server with a self-signed certificate.
struct Mischief {
    // Becomes part of the test's name, so it must be unique and made of characters that a test
    // name may hold.
    std::string name;
    WebFault fault;
    int advice = kNetworkAdvice;
    /// Makes what is served in the pack's place.
    std::string (*spoil)(std::string pack) = nullptr;
    bool untrusted = false;
};

// Failures of the transfer keep the default advice about the network. Where the transfer succeeds
// but the content is bad, the fault stays empty and the advice is about storage.
const Mischief kMischief[] = {
    {"Cut", {.cutAfter = 100}},
    {"NotModified", {.status = 304}},
    {"NotFound", {.status = 404}},
    {"Unavailable", {.status = 503}},
    {"NoLength", {.hideLength = true}},
    {"Stall", {.stallAfter = 100}},
    {.name = "Untrusted", .untrusted = true},
    {"Damaged", {}, kStorageAdvice, [](std::string pack) { return pack.replace(200, 4, "junk"); }},
    {"Short", {}, kStorageAdvice, [](std::string pack) { return pack.erase(pack.size() - 10); }},
    {"Empty", {}, kStorageAdvice, [](std::string /*pack*/) { return std::string(); }},
    {"Zeros", {}, kStorageAdvice, [](std::string pack) { return std::string(pack.size(), '\0'); }},
    {"Portal", {}, kStorageAdvice, [](std::string /*pack*/) { return std::string("<html>Sign in</html>"); }},
    {"Hostile",
     {},
     kStorageAdvice,
     [](std::string /*pack*/) {
         // The entry's path climbs one level, so a careless unpacking would write outside its
         // target folder.
         return TarOf({{"../escaped", "x"}});
     }},
};

class MisbehavingHostThreads : public AssetsBehaviourThreads, public testing::WithParamInterface<Mischief> {};
INSTANTIATE_TEST_SUITE_P(, MisbehavingHostThreads, testing::ValuesIn(kMischief),
                         [](const auto& mischief) { return mischief.param.name; });

TEST_P(MisbehavingHostThreads, ThePlayerIsAdvisedAndARetryEndsOnTheNewVersion) {
    game_.Release(App());
    // The added noise makes the pack long enough for the cases that cut it after 100 bytes or
    // overwrite it at position 200, where a shorter string would throw.
    game_.Patch({{"Data/New.bytes", Noise(5000)}});
    // Kept before anything is spoiled, to be put back for the retry.
    const std::string pack = ReadFile(game_.Hosted("update.upk1"));
    const WebServer untrusted(game_.WebRoot(), WebServer::Security::SelfSigned);
    if (GetParam().spoil) ReplaceFile(game_.Hosted("update.upk1"), GetParam().spoil(pack));
    server_.Misbehave("upk", GetParam().fault);

    Boot();
    if (GetParam().untrusted) VersionMgr::sourcesUpdateURL = untrusted.Address("ver/");
    // Nobody answers at the reserve address, so the first host's failure cannot be made good and
    // has to reach the player.
    VersionMgr::sourcesUpdateURLReserve = WebServer::DeadAddress();
    EXPECT_EQ(TextOf(kAlert), Phrase(GetParam().advice));
    EXPECT_FALSE(LuaClientOVN::Instance());

    // All three kinds of mischief are undone, including the address that the untrusted case
    // changed, before the click starts the retry.
    server_.Behave();
    ReplaceFile(game_.Hosted("update.upk1"), pack);
    VersionMgr::sourcesUpdateURL = server_.Address("ver/");
    Click(kAlert);
    ASSERT_TRUE(ReachesVersion(2));
    // Comparing the whole set of files also shows up leftovers of the failed attempt, not merely
    // missing files.
    EXPECT_TRUE(InstalledFiles(DataFolder()) == game_.Patched());
    EXPECT_FALSE(exists(DataFolder() / "escaped"));
    EXPECT_FALSE(Screen());
}

TEST_F(AssetsBehaviourThreads, APackHostThatHoldsTheRequestHoldsUpNoFrameAndTimesOutToTheReserve) {
    game_.Release(App());
    game_.Patch();
    WebServer reserve(game_.WebRoot());
    // The reserve fails at once, so the alert can follow as soon as the first host's time-out has
    // passed and the reserve was asked.
    reserve.Misbehave("upk", {.status = 503});
    server_.Misbehave("upk", {.silent = true});
    Boot();
    VersionMgr::sourcesUpdateURLReserve = reserve.Address("ver/");
    ASSERT_TRUE(RunUntil([&] { return !server_.Requests("upk").empty(); }));
    const auto asked = std::chrono::steady_clock::now();

    const std::int64_t first = engine::Clock::Frame();
    // A request that blocked the frame loop would push these 100 frames to the 10-second time-out,
    // far beyond the 5 seconds allowed. The reserve must not have been asked by then.
    RunFrames(100);
    EXPECT_EQ(engine::Clock::Frame() - first, 100);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
    EXPECT_TRUE(Screen());
    EXPECT_THAT(reserve.Requests("upk"), IsEmpty());

    EXPECT_EQ(TextOf(kAlert), Phrase(kNetworkAdvice));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
    EXPECT_EQ(reserve.Requests("upk").size(), 1U);
    EXPECT_FALSE(LuaClientOVN::Instance());
}

TEST_F(AssetsBehaviourThreads, AReserveHostThatIgnoresTheRangeCostsOnlyAFreshDownload) {
    game_.Release(App());
    game_.Patch();
    // The first answer breaks off after 100 bytes, which stay on disk for the next request to
    // build on.
    server_.Misbehave("upk", {.cutAfter = 100});
    Boot();
    ASSERT_TRUE(RunUntil([&] { return !server_.Requests("upk").empty(); }));

    // The game asks from byte 100 but now gets the pack from its beginning. Appending that to the
    // stored 100 bytes would ruin it, so reaching version 2 shows that it started afresh.
    server_.Misbehave("upk", {.ignoreRange = true});
    ASSERT_TRUE(ReachesVersion(2));
    EXPECT_EQ(server_.Requests("upk").back().range, "bytes=100-");
}

TEST_F(AssetsBehaviourThreads, ShowsTheBytesOfTheWholeRoadAndWrapsWhenTheyWereUnderstated) {
    game_.Release(App());
    game_.Patch({{"Data/New.bytes", Noise(4 << 20)}});
    // The list states 2097152 bytes, 2 MB, for a pack of more than 4 MB, so the download runs past
    // the announced total. What follows the # is handed to the scripts.
    ReplaceFile(game_.Hosted("versionData.txt"), "default;1;1.0;2=2097152;1.0.2;#for the scripts");
    server_.Misbehave("upk", {.cutAfter = 3 << 20});
    Boot();

    ASSERT_TRUE(RunUntil([&] {
        // The error code keeps file_size from throwing while the file does not exist yet; the
        // value it returns then cannot equal 3 MB.
        std::error_code missing;
        return file_size(DataFolder() / "assets/update.upk1", missing) == 3U << 20U;
    }));
    // 3 MB received of an announced 2 MB wrap round to 1 MB, hence "1.00/2.00MB", a bar filled by
    // half and its head at half the width less 40.
    EXPECT_EQ(Screen()->stateDes->Text(), Phrase(10) + "1.00/2.00MB");
    EXPECT_EQ(Screen()->bar->FillAmount(), 0.5F);
    EXPECT_EQ(Screen()->head->Owner().LocalPosition().x, Screen()->barWidth / 2 - 40);
    EXPECT_TRUE(Screen()->slider->IsActive());
    EXPECT_EQ(Screen()->version->Text() + ' ' + Screen()->newVersion->Text(), "1.0.1 1.0.2");
    EXPECT_EQ(Screen()->version->BaseColor(), engine::kBlack);
    EXPECT_EQ(Engine::instance()->luaStr, "for the scripts");
}

TEST_F(AssetsBehaviourThreads, TheScriptsReadHowTheRoadWent) {
    game_.Release(App());
    game_.Patch({{"Data/New.bytes", Noise(600'000)}});
    Boot();
    ASSERT_TRUE(ReachesVersion(2));

    // The phrases depend on the language table, so they are passed in as globals and not spelled
    // out in the Lua conditions.
    SetGlobal("done", Phrase(14));
    SetGlobal("firstRun", Phrase(12));
    SetGlobal("preloading", Phrase(13));
    Run("front = AssetsBehaviour.instance");
    // With the road behind it the object keeps its services, totals and final state, but has let
    // go of the screen, the request and the callback.
    for (const char* truth : {
             "front.vm == VersionMgr.instance and front.am == AssetMgr.instance and front.useUpdate",
             "front.currentState == UpdateState.done and front.state == done",
             "front.totalDes == 'MB' and front.unit == 1048576 and front.unitDes == 'F2'",
             "front.m_lastSendPercentValue == 100 and front.m_RecordDownloadResourcesHalf",
             "front.m_RecordUnzipResourcesHalf and front.startUpdateTime == 0",
             "front._loadPanel == nil and front._www == nil and front.reCheckCB == nil",
             "not front.reUpdate and front.reClearFlg == 0 and front.msg4 == firstRun and front.msg5 == preloading",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
}

TEST_F(AssetsBehaviourThreads, AReviewerSeesNeitherBarNorVersions) {
    // A file to preload gives the screen a stage with its own count, so there is something to
    // observe before it closes.
    game_.Write({{"Data/A.txt", "a"}, {"preloadFiles.txt", ";Data/A"}});
    game_.Release(App());
    // Both folders hold the same files, so the review road finds whatever the normal one would.
    copy(game_.WebRoot() / "ver", game_.WebRoot() / "ver_audit", std::filesystem::copy_options::recursive);
    ReplaceFile(game_.Hosted("auditVersion.txt"), "1.0.0");
    Boot();

    // Screen is tested first, since it is null until the panel exists.
    ASSERT_TRUE(RunUntil([] { return Screen() && Screen()->stateDes->Text() == Phrase(13) + "1/2"; }));
    EXPECT_FALSE(Screen()->slider->IsActive());
    EXPECT_FALSE(Screen()->waitAnimObj->IsActive());
    EXPECT_EQ(Screen()->version->Alpha(), 0);
}

TEST_F(AssetsBehaviourThreads, AMissingDigestListCanBeAskedForAgainAndAMalformedOneEndsTheApp) {
    game_.Release(App());
    // A list that cannot be fetched leads to a question that can start another try. One that
    // arrives but cannot be read leads to an alert whose button ends the app.
    server_.Misbehave("checkLuaMd5", {.status = 503});
    Boot();
    EXPECT_EQ(TextOf(kConfirm), "Don't Download Code! [-1259]");
    EXPECT_EQ(TextOf(kConfirm, "txt_label2"), "HTTP status 503");

    server_.Behave();
    ReplaceFile(game_.Hosted("checkLuaMd5.txt"), "<html>");
    Click(kConfirm);
    EXPECT_EQ(TextOf(kAlert), "Don't Get Code Value! [-50]");
    Click(kAlert);
    EXPECT_TRUE(Application::QuitStatus());
    EXPECT_FALSE(LuaClientOVN::Instance());
}

TEST_F(AssetsBehaviourThreads, AnUnreachableStoreListLeadsBackToTheQuestion) {
    game_.Release(App());
    // The first number, 2, is above the released app's, so a new app is asked for and no patch is
    // loaded.
    ReplaceFile(game_.Hosted("versionData.txt"), "default;2;2.0;1;2.0.1;");
    server_.Misbehave("appUrlConfig", {.status = 404});
    Boot();

    EXPECT_EQ(TextOf(kConfirm), Phrase(2));
    Click(kConfirm);
    EXPECT_EQ(TextOf(kAlert), Phrase(4));
    // Closing the alert must bring back the question without quitting. Cancel is clicked with no
    // wait in between, so the question has to be there at once.
    Click(kAlert);
    EXPECT_FALSE(Application::QuitStatus());
    Click(kConfirm, "btn_cancel");
    EXPECT_TRUE(Application::QuitStatus());
}

TEST_F(AssetsBehaviourThreads, WithLocalAssetsOnlyTheDigestListIsFetched) {
    game_.Configure("useLocalAssets", "true");
    game_.Release(App());
    Boot();

    ASSERT_TRUE(ReachesVersion(1));
    // ElementsAre allows exactly one request under this path, so any further download would fail
    // the test.
    EXPECT_THAT(server_.Requests("/and/"), ElementsAre(testing::Field(&WebServer::Request::path, HasSubstr("LuaMd5"))));
    // The assert is in the same chunk as the call, which proves that the callback comes before
    // RecheckUpdate returns.
    Run("AssetsBehaviour.instance:RecheckUpdate(function() called = true end) assert(called)");
}

/// The game runs version 1.
class DuringPlayThreads : public AssetsBehaviourThreads {
protected:
    // A fatal failure in here keeps the test body from running on a game that never started.
    void SetUp() override {
        game_.Release(App());
        Boot();
        ASSERT_TRUE(ReachesVersion(1));
        Run("front, calls = AssetsBehaviour.instance, 0 function Count() calls = calls + 1 end");
    }
};

TEST_F(DuringPlayThreads, DialogsReplaceTheirOwnKindAndCloseBeforeTheyCallBack) {
    // The first alert's callback is error, so replacing a dialog must not call back for the old
    // one.
    Run("AssetsBehaviour.Alert('title', 'first', error, false) AssetsBehaviour.Alert('title', 'second', Count, true)");
    // Cancelling opens another question of the same kind. Were the old one closed after its
    // callback, it would take the new one with it.
    Run("AssetsBehaviour.Confirm('t', 'a', 'b', error, function() AssetsBehaviour.Confirm('t', 'next') end, false, "
        "'Yes')");
    EXPECT_EQ(TextOf(kAlert), "second");
    EXPECT_EQ(TextOf(kConfirm, "btn_ok/Label"), "Yes");
    EXPECT_EQ(SceneObject::Find(kAlert)->Get<engine::Panel>()->depth, 220);
    EXPECT_EQ(SceneObject::Find(kConfirm)->Get<engine::Panel>()->depth, 81);

    // The close button of the alert dismisses it without calling Count.
    Click(kAlert, "btn_close");
    EXPECT_FALSE(SceneObject::Find(kAlert));
    EXPECT_EQ(Eval<int>("calls"), 0);
    Click(kConfirm, "btn_cancel");
    EXPECT_EQ(TextOf(kConfirm), "next");
    // The second call finds nothing to close and must do nothing.
    Run("AssetsBehaviour.CloseConfirm() AssetsBehaviour.CloseConfirm()");
    EXPECT_FALSE(SceneObject::Find(kConfirm));
}

TEST_F(DuringPlayThreads, ARecheckCallsBackOnceOrTellsThePlayerToRestart) {
    // Two rounds show that a finished recheck leaves nothing behind that would block the next or
    // call its callback again.
    for (const int calls : {1, 2}) {
        Run("front:RecheckUpdate(Count)");
        EXPECT_TRUE(Screen());
        EXPECT_TRUE(Eval<bool>("front.reUpdate and front.reCheckCB == Count and front._loadPanel.owner ~= nil"));
        ASSERT_TRUE(Reaches(Format("calls == {0}", calls)));
        EXPECT_FALSE(Screen());
        EXPECT_TRUE(Eval<bool>("front.reUpdate and front.reCheckCB == nil and front._loadPanel == nil"));
    }

    // With a new version on the host, the recheck must not call back; it asks for a restart.
    // Starts staying at 1 shows that the scripts were not started anew in the meantime.
    game_.Patch();
    Run("front:RecheckUpdate(error)");
    EXPECT_EQ(TextOf(kAlert), Phrase(2));
    Click(kAlert);
    EXPECT_TRUE(Application::QuitStatus());
    EXPECT_EQ(Eval<int>("Starts"), 1);
}

TEST_F(DuringPlayThreads, ARetriedRecheckClearsTheGameAndRestartsOnTheNewVersion) {
    game_.Patch();
    server_.Misbehave("audit", {.status = 503});
    // The reference is used again after the level has changed, so it relies on this camera
    // outliving the change.
    const engine::Camera& camera = *Scene::instance()->uiCamera2D();
    const engine::LayerMask mask = camera.cullingMask;
    Run("front:RecheckUpdate(error)");
    EXPECT_EQ(TextOf(kAlert), Phrase(kNetworkAdvice));

    server_.Behave();
    Click(kAlert);
    // The restart is followed frame by frame. The camera first draws nothing while the old scripts
    // can still be asked; a frame later the client and screen are gone and the Loading level is
    // current; one more frame brings back the mask and a new screen.
    ASSERT_TRUE(RunUntil([&] { return camera.cullingMask == 0; }));
    EXPECT_EQ(Eval<int>("front.reClearFlg"), 2);
    RunFrames();
    EXPECT_EQ(engine::Levels::Current(), "Loading");
    EXPECT_FALSE(LuaClientOVN::Instance());
    EXPECT_FALSE(Screen());
    RunFrames();
    EXPECT_EQ(camera.cullingMask, mask);
    EXPECT_TRUE(Screen());

    ASSERT_TRUE(ReachesVersion(2));
    // Goes through AssetsBehaviour.instance again, because the global front belonged to the
    // scripts that were thrown away.
    EXPECT_EQ(Eval<std::string>("AssetsBehaviour.instance:GetClientVersion()"), "1.0.2");
}

TEST_F(DuringPlayThreads, TheStoreRequestOfARecheckIsHeldUntilItEnds) {
    ReplaceFile(game_.Hosted("versionData.txt"), "default;2;2.0;1;2.0.1;");
    server_.Misbehave("appUrlConfig", {.status = 404});
    Run("front:RecheckUpdate(error)");
    EXPECT_EQ(TextOf(kConfirm), Phrase(2));
    // _www holds a request just while it runs: nil before the click, the store list's request
    // after it, and nil again once the 404 has been reported.
    EXPECT_TRUE(Eval<bool>("front._www == nil"));

    Click(kConfirm);
    EXPECT_THAT(Eval<std::string>("front._www.address"), HasSubstr("appUrlConfig"));
    EXPECT_EQ(TextOf(kAlert), Phrase(4));
    EXPECT_TRUE(Eval<bool>("front._www == nil"));
}

class AppSplitThreads : public AssetsBehaviourThreads {
protected:
    void SetUp() override {
        game_.Configure("uasAppSplit", "true");
        // Rest is to arrive with the later download, Patched will be overtaken by a patch, and the
        // noise in Large makes the pack big enough to be cut or stalled partway.
        game_.Write({{"Data/Rest.txt", "rest"}, {"Data/Patched.txt", "old"}, {"Data/Large.bytes", Noise(50'000)}});
        // LoadSplit writes the reported states into heard: in these tests 10 comes with the
        // download, 11 with the unpacking, 5 at the end and 6 on failure. The error callback adds
        // its kind, 1 for the network and 2 for storage or unpacking. Progress is listed in
        // unpacked once 11 was heard. A test may replace AtEnd to act on the final state.
        game_.Write({{"Lua/Split.lua", R"(
            front = AssetsBehaviour.instance
            function LoadSplit()
                heard, received, unpacked = "", 0, {}
                front:AppSplitLoad(error,
                                   function(done, total)
                                       received = done
                                       if heard:find("11") then unpacked[#unpacked + 1] = done .. "/" .. total end
                                   end,
                                   function(state) heard = heard .. state .. " " if state == 5 then AtEnd() end end,
                                   function(kind, text) heard = heard .. "error " .. kind end, 0)
            end
            function AtEnd() end
        )"}});
    }

    // Patches before the first boot, so the game updates itself to version 2 with the rest of its
    // assets still missing. Split is loaded only then.
    void Play() {
        game_.Release(App());
        game_.Patch({{"Data/Patched.txt", "new"}});
        Boot();
        ASSERT_TRUE(ReachesVersion(2));
        Run("require('Split')");
    }

    // Where the download is kept until it is unpacked; its presence and size tell whether a later
    // try can resume.
    const std::filesystem::path storedPack_ = DataFolder() / "assets/appSpliteUpk1";
};

TEST_F(AppSplitThreads, ArrivesAcrossAPauseAndOpensTheGate) {
    Play();
    // Until the rest has arrived, a missing text gives nil, while a missing GUI object is answered
    // with an object bearing the wanted name.
    Run("assert(not front:AppSplitLoaded() and not front:InAppSource('Data/Rest'))");
    Run("assert(Resourcer.GetText('Data', 'Rest') == nil)");
    Run("assert(Resourcer.Get('GUI', 'Absent', Scene.instance.uiLayer2D).name == 'Absent')");
    server_.Misbehave("appSplite", {.stallAfter = 1000});
    Run("LoadSplit()");
    ASSERT_TRUE(Reaches("received == 1000"));

    server_.Behave();
    // Pausing and going on replaces the stalled request by one that starts at byte 1000. The
    // single 10 in heard shows that this is no new start.
    Run("front:AppSplitLoadPuase(true) front:AppSplitLoadPuase(false)");
    ASSERT_TRUE(Reaches("heard == '10 11 5 '"));

    // The unpacking is heard of before its own figures.
    const auto unpacked = Eval<std::vector<std::string>>("unpacked");
    ASSERT_GT(unpacked.size(), 1U);
    EXPECT_EQ(unpacked.front(), "0/1");
    EXPECT_EQ(server_.Requests("appSplite").back().range, "bytes=1000-");
    EXPECT_TRUE(Eval<bool>("front:AppSplitLoaded()"));
    // The pack carries the old Patched.txt, yet "new" must survive: unpacking may not overwrite
    // what a patch has installed.
    EXPECT_EQ(Eval<std::string>("Resourcer.GetText('Data', 'Rest') .. Resourcer.GetText('Data', 'Patched')"),
              "restnew");
    EXPECT_THAT(ReadFile(DataFolder() / "prefs.json"), HasSubstr("OVN__LOCAL_APP_SPLIT_FLG"));
    EXPECT_FALSE(exists(storedPack_));
}

TEST_F(AppSplitThreads, StartsWithoutWaitingForASilentHost) {
    Play();
    server_.Misbehave("appSplite", {.silent = true});
    const auto asked = std::chrono::steady_clock::now();
    Run("LoadSplit()");
    ASSERT_TRUE(RunUntil([&] { return !server_.Requests("appSplite").empty(); }));
    // The ten frames give a blocking wait the chance to show itself before the time is taken.
    RunFrames(10);
    // The loader's time-out is 10 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
    EXPECT_EQ(Eval<std::string>("heard"), "10 ");
}

TEST_F(AppSplitThreads, AFailedDownloadKeepsItsPackAndAFailedUnpackingDoesNot) {
    Play();
    const std::string pack = ReadFile(game_.Hosted("appSpliteUpk1"));
    // The pack is cut to 2000 bytes on the host and the transfer breaks off after 1000. The first
    // try therefore fails in the network and keeps its 1000 bytes; the second completes the
    // download but cannot unpack it.
    ReplaceFile(game_.Hosted("appSpliteUpk1"), pack.substr(0, 2000));
    server_.Misbehave("appSplite", {.cutAfter = 1000});
    Run("LoadSplit()");
    ASSERT_TRUE(Reaches("heard == '10 6 error 1'"));
    EXPECT_EQ(file_size(storedPack_), 1000U);

    server_.Behave();
    Run("LoadSplit()");
    ASSERT_TRUE(Reaches("heard == '10 11 6 error 2'"));
    // The bad pack has to go, or the next try would resume from it and fail again even with a
    // whole pack on the host.
    EXPECT_FALSE(exists(storedPack_));

    ReplaceFile(game_.Hosted("appSpliteUpk1"), pack);
    Run("LoadSplit()");
    EXPECT_TRUE(Reaches("heard == '10 11 5 '"));
}

TEST_F(AppSplitThreads, ADiskThatFillsIsNoFailureOfTheNetwork) {
    Play();
    // Set after Play, whose own installation has to write freely. The 50,000 bytes of noise in the
    // pack go beyond the limit, so the download fails while writing.
    const FileSizeLimit small(20'000);
    Run("LoadSplit()");
    EXPECT_TRUE(Reaches("heard == '10 6 error 2'"));
}

TEST_F(AppSplitThreads, MayFollowARecheckAndBeFollowedByOne) {
    Play();
    // AtEnd is replaced here, after Split has defined its empty one. The chain runs a recheck,
    // then the download, then a second recheck.
    Run("function AtEnd() front:RecheckUpdate(function() checked = true end) end  front:RecheckUpdate(LoadSplit)");
    Run("sameScripts = true");

    // A restart would lose the global sameScripts, so the wait ends in either case and the next
    // line tells which one it was.
    ASSERT_TRUE(Reaches("checked or not sameScripts"));
    EXPECT_TRUE(Eval<bool>("sameScripts == true"));
}

TEST_F(AppSplitThreads, MayStartInsideMainAndJoinsTheUpdateListWithTheNextPatch) {
    // Written before Play, so that it is part of the release. Main has then already loaded Split,
    // and the require in Play finds the module cached and leaves heard as it is.
    game_.Write({{"Lua/Main.lua", "function Main() require('Split') if Version == 2 then LoadSplit() end end"}});
    Play();
    ASSERT_TRUE(Reaches("heard == '10 11 5 '"));

    // This patch makes version 3. The list stored with it must name the assets that came with the
    // separate download, and Rest must still be readable afterwards.
    game_.Patch();
    Run("VersionMgr.instance:StartUpdate(function() updated = true end, nil, nil, error, true)");
    ASSERT_TRUE(Reaches("updated == true"));
    EXPECT_EQ(ReadFile(DataFolder() / "assets/versionData"), ";3;data/large,data/patched,data/rest");
    EXPECT_EQ(Eval<std::string>("Resourcer.GetText('Data', 'Rest')"), "rest");
}

}  // namespace
}  // namespace orvane::test
