/*
 * Tests changing from one level to another, first through SceneLoader alone and then through the
 * scene manager, which asks a server before it switches. Script callbacks append their names to a
 * global list, and the tests wait on that list and compare its order. The fixture steps the tick
 * and asset managers in each frame, which the loading relies on. The server cases answer one
 * request at a time over a loopback connection and look at what has happened by the time the reply
 * is handled. Two further tests check scene data written out as script text.
 */
#include "app/config/GameConfig.h"
#include "app/ticks/TickManager.h"
#include "assets/AssetMgr.h"
#include "assets/SceneLoader.h"
#include "engine/content/Bundle.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/World.h"
#include "support/LoopbackServer.h"
#include "support/Package.h"
#include "support/ScriptTest.h"
#include "walkmap/WalkMapFiles.h"

namespace orvane::test {
namespace {

using engine::Format;
using engine::SceneObject;

/// A level whose assets take several frames to load.
void AddMap(FileMap& content, const std::string& name) {
    std::string props;
    for (int index = 0; index < 40; ++index) {
        // Each prop has a material file of its own, named after the map, so the two maps share
        // none and a switch has all forty to load.
        content[Format("Props/{0}_{1}.material", name, index)] = R"({"shader": "Unlit"})";
        props += Format(R"({0}{{"name": "Prop", "components": [
            {{"type": "MeshRenderer", "sharedMaterials": [{{"asset": "Props/{1}_{2}"}}]}}]}})",
                        index > 0 ? "," : "", name, index);
    }
    // The tag carries the map's name, which is how OpenMap tells which level is open.
    content["Scenes/" + name + ".level"] =
        R"({"name": "Scene", "tag": ")" + name + R"(", "children": [)" + props + "]}";
}

class LevelSwitchTest : public ScriptTest {
protected:
    explicit LevelSwitchTest(bool useBundles = true) {
        FileMap content = {{"Scenes/Loading.level", R"({"name": "Spinner"})"},
                           {"Prefabs/Others/Directional_light.template", R"({"name": "Light"})"},
                           {"Terrains/cave_1.bytes", walkmap::GridFile({"#.", ".."})},
                           {"Terrains/cave_1_areaid.bytes", walkmap::AreaFile({"#.", ".."})}};
        AddMap(content, "town_1");
        AddMap(content, "cave_1");
        MakePackage(App(), content, {.useLocalAssets = !useBundles});

        const auto root = SceneObject::Create("Root");
        // The package, the configuration and the asset manager must agree on whether bundles are
        // used, so all three follow the same flag.
        root->Add<GameConfig>()->useLocalAssets = !useBundles;
        root->Add<SceneLoader>();
        AssetMgr::useUpdate = useBundles;
        // Both kinds of callback also keep the frame of their last call, so that their order can
        // be compared across frames.
        Run(R"(
            events, progress = {}, {}
            function Note(name) return function() events[#events + 1] = name doneAt = Clock.frame end end
            function Progress(value) progress[#progress + 1] = value reportedAt = Clock.frame end
        )");
    }

    static std::vector<std::string> Events() { return Eval<std::vector<std::string>>("events"); }
    static std::string OpenMap() { return SceneObject::Find("Scene") ? SceneObject::Find("Scene")->Tag() : ""; }

    static void SwitchTo(std::string_view map) {
        // The lists are emptied in the same script that starts the switch, so a callback of an
        // earlier switch that arrives later still shows up.
        Run(Format("events, progress = {{}}, {{}} SceneLoader.instance:GotoScene('{0}', Note('after'), Progress)",
                   map));
        ASSERT_TRUE(RunUntil([] { return !Events().empty(); }));
    }

    static void ExpectProgressRisesToOne() {
        const auto progress = Eval<std::vector<float>>("progress");
        EXPECT_TRUE(std::ranges::is_sorted(progress)) << testing::PrintToString(progress);
        EXPECT_GT(progress.size(), 10U);
        EXPECT_EQ(progress.back(), 1);
        // Completion has to come in a later frame than the last progress report, not merely after
        // it.
        EXPECT_TRUE(Eval<bool>("doneAt > reportedAt"));
    }

    engine::Connection stepping_ = engine::FrameLoop::At(engine::Stage::Events, [] {
        TickManager::ins().Update(kStep);
        AssetMgr::instance().Step();
    });
};

TEST_F(LevelSwitchTest, FiftyChangesLeaveTheCacheAndTheObjectsWhereTheyBegan) {
    const auto holdings = [] {
        std::size_t objects = 0;
        engine::Object::ForEachLive([&](engine::Object& /*object*/) { ++objects; });
        return std::tuple(AssetMgr::instance().GetCacheInfo(), engine::World::ObjectCount(), objects);
    };
    SwitchTo("town_1");
    const auto first = holdings();
    // Odd changes open the cave and even ones the town, so the fiftieth ends on the level that was
    // open for the first count.
    for (int change = 1; change <= 50; ++change) SwitchTo(change % 2 ? "cave_1" : "town_1");
    EXPECT_EQ(holdings(), first);
}

TEST_F(LevelSwitchTest, ANewSwitchEndsTheOneUnderWayAtAnyMoment) {
    // The first switch is cut off after 0 to 13 frames, to catch it at different stages of its
    // loading.
    for (int frames = 0; frames < 14; ++frames) {
        Run("SceneLoader.instance:GotoScene('town_1', Note('abandoned'), Note('abandoned progress'))");
        RunFrames(frames);
        SwitchTo("cave_1");
        // Callbacks of the abandoned switch get five more frames in which to appear.
        RunFrames(5);
        EXPECT_THAT(Events(), ElementsAre("after")) << frames;
        EXPECT_EQ(OpenMap(), "cave_1") << frames;
    }
}

TEST_F(LevelSwitchTest, ALevelThatCannotBeLoadedIsAnErrorAndNoSuccess) {
    Run("SceneLoader.instance:GotoScene('town_9', Note('after'), Progress)");
    RunFrames(20);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot load the level town_9")));
    Run("SceneLoader.instance:GotoSceneEx('town_9', Note('at once'))");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot load the level town_9")));
    EXPECT_THAT(Events(), IsEmpty());
    // A progress of 1 would tell the script that the level is ready, so a failed load must never
    // report it.
    EXPECT_THAT(Eval<std::vector<float>>("progress"), Not(Contains(1)));

    // After two failures the loader still works, and GotoSceneEx calls back before it returns,
    // without a frame in between.
    Run("SceneLoader.instance:GotoSceneEx('cave_1', Note('at once'))");
    EXPECT_THAT(Events(), ElementsAre("at once"));
    EXPECT_EQ(OpenMap(), "cave_1");
}

TEST_F(LevelSwitchTest, TheCurrentBundlesMayBeReleasedBeforeThereAreAny) {
    const std::string release = R"(local loader = SceneLoader.instance
        loader:DestroyScene(loader:GetSceneLevel(), loader:GetSceneLevelGroup()))";
    // No level has been opened yet, so the loader has no bundles of its own to name, and releasing
    // them must still do no harm.
    Run(release);
    Run("AssetMgr.instance:UnLoadAsset(nil, true, 1)");
    SwitchTo("town_1");
    Run(release);
    EXPECT_EQ(AssetMgr::instance().GetCacheInfo(), "");
}

TEST_F(LevelSwitchTest, TheSharedLightIsMadeOnceAndOnlyWhenItIsWanted) {
    // As long as the configuration does not want the light, this neither loads nor logs anything.
    Run("SceneLoader.instance:SetLightActive(true)");
    Run("GameConfig.instance.useLight = true SceneLoader.instance:SetLightActive(false)");
    EXPECT_EQ(AssetMgr::instance().GetCacheInfo(), "");
    Run("SceneLoader.instance:SetLightActive(true) SceneLoader.instance:SetLightActive(true)");
    EXPECT_TRUE(SceneObject::Find("Light"));
    // One call is enough to remove the light although it was asked for twice, so there was only
    // one.
    Run("SceneLoader.instance:SetLightActive(false)");
    EXPECT_FALSE(SceneObject::Find("Light"));
    // The four calls made since useLight was set each log this line, and the one before it does
    // not.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(4, "GameConfig.instance.useLight == true"));
}

class LocalLevelSwitchTest : public LevelSwitchTest {
protected:
    LocalLevelSwitchTest() : LevelSwitchTest(false) {}
};

TEST_F(LocalLevelSwitchTest, TheOlderProgressCountsEveryPercent) {
    Run("SceneLoader.SetProgressType(false)");
    SwitchTo("town_1");
    ExpectProgressRisesToOne();
    // A hundred reports that never fall and end at 1.
    EXPECT_EQ(Eval<int>("#progress"), 100);
}

class MapChangeThreads : public LevelSwitchTest {
protected:
    MapChangeThreads() {
        // InitGameScene is called twice on purpose: a reply must still be acted on once, which the
        // exact event lists check.
        Run(Format(R"(
            SocketClientLua = {{DataIn = Note('DataIn'), NetStatuHandler = function() connected = true end}}
            TcpGameClientForLua.Init(1)
            maps = SceneManager.GetIns()
            maps:InitGameScene()
            maps:InitGameScene()
            TcpGameClientForLua.Connect('127.0.0.1', {0}))",
                   server_.Port()));
        server_.Accept();
        EXPECT_TRUE(RunUntil([] { return Eval<bool>("connected == true"); }));
    }

    /// Answers the next request, and gives its body.
    std::string Reply(std::string json) {
        // The answer carries the stamp of its request. The wait below ends at the first event, so
        // the list has to be empty before a request is sent.
        const GameFrame request = server_.ReadFrame().value();
        EXPECT_EQ(request.cmd, 769);
        server_.Write(GameFrame{770, request.stamp, std::move(json)}.Wire());
        EXPECT_TRUE(RunUntil([] { return !Events().empty(); }));
        return request.body;
    }

    LoopbackServer server_;
};

TEST_F(MapChangeThreads, AnAcceptedRequestLoadsTheWalkMapAndThenTheLevel) {
    Run("maps:GotoScene(1001, '7', 'cave_1', Note('before'), Note('after'), Progress)");
    // The number 1001 goes out as text, like the second value. The literal is split because a hex
    // escape swallows any hex digits that follow it, such as the f of fid or a 1.
    EXPECT_EQ(Reply(R"({"tsi": "1001"})"),
              "\x82\xA3tsi\xA4"
              "1001\xA3"
              "fid\xA1"
              "7");
    // When the reply has been handled, the loading level is already open and the walk map in
    // place: the cell at the origin is blocked and its neighbour is free. The target level follows
    // some frames later.
    EXPECT_TRUE(SceneObject::Find("Spinner"));
    Run("local walk = MapTerrain.GetInstance() assert(walk:IsWalkable(Vector3(1, 0, 0)) and not "
        "walk:IsWalkable(Vector3(0, 0, 0)))");

    ASSERT_TRUE(RunUntil([] { return Events().size() == 3; }));
    EXPECT_THAT(Events(), ElementsAre("before", "DataIn", "after"));
    EXPECT_EQ(OpenMap(), "cave_1");
    ExpectProgressRisesToOne();
}

TEST_F(MapChangeThreads, AnErrorReplyOrAMissingWalkMapStartsNoSwitch) {
    Run("maps:GotoScene('2', '', 'town_1', Note('before'), Note('after'))");
    // The empty second argument is left out of the request altogether.
    EXPECT_EQ(Reply(R"({"errMsg": "too weak"})"),
              "\x81\xA3tsi\xA1"
              "2");
    // The reply reaches the script's own handler, but the error keeps the "before" callback from
    // running.
    EXPECT_THAT(Events(), ElementsAre("DataIn"));

    // Emptying the list makes Reply wait for this answer, and not return at once on the event of
    // the last one.
    Run("events = {} maps:GotoScene('3', nil, 'nowhere', Note('before'), Note('after'))");
    Reply(R"({"tsi": "3"})");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Terrains/nowhere")));
    EXPECT_FALSE(SceneObject::Find("Spinner"));
}

using SceneInfoTest = ScriptTest;

TEST_F(SceneInfoTest, APlayersTextComesBackAsCharactersAndNeverRuns) {
    // Text is split by character and not by byte, so the Chinese one stays whole. The third text
    // holds quotes, a call, a backslash, line ends, a zero byte and a lone byte 255. Loading the
    // generated script must give back the same bytes; if a quote ended its string early, the call
    // to error would raise.
    Run(R"(
        assert(SceneInfoGetManager.StringToArray("a你") == " return {[1]='a',[2]='你',};")
        assert(SceneInfoGetManager.StringTonString("a你") == "a\n你\n")
        local hostile = "'..error('ran')..'\\\"\r\n\0\255]]"
        assert(table.concat(assert(loadstring(SceneInfoGetManager.StringToArray(hostile)))()) == hostile)
    )");
}

TEST_F(SceneInfoTest, MountMarkersAreListedInChildOrder) {
    // Without a parent object for the markers the result is a script that returns nil, so the
    // caller can load it either way.
    Run(R"(
        assert(SceneInfoGetManager.GetMountLangInfos() == "return nil;")
        local markers = SceneObject("MounLans")
        for index = 1, 2 do
            local info = SceneObject("Marker", markers):AddComponent("MonutLangInfo")
            info.owner.position, info.trigger_radius, info.mount_id = Vector3(index / 2, 0, -3), "4", "'horse'"
        end
    )");
    // Both texts are inserted as they stand: the radius "4" becomes a number, and the id is a
    // string only because it brings its own quotes.
    EXPECT_EQ(Eval<std::string>("SceneInfoGetManager.GetMountLangInfos()"),
              "return {[1]={x=0.5,y=0,z=-3,trigger_radius=4,mount_id='horse'},"
              "[2]={x=1,y=0,z=-3,trigger_radius=4,mount_id='horse'},};");
}

}  // namespace
}  // namespace orvane::test
