/*
 * Loads assets through the cache by both roads, at once with Now() and over frames with Ask(), and
 * checks which source answers and how many references the entry holds. The fixture fills a
 * package, and Download() puts newer files over it. Ask() leaves its answers in answers_ and
 * Answers() runs frames and takes them out. Count() gives an entry's references, or nothing when
 * there is no entry. The cache is a single shared instance, so a test that loads the same path
 * again from its source calls UnloadAll() first.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "assets/AssetConst.h"
#include "assets/AssetMgr.h"
#include "assets/BundleCreater.h"
#include "engine/content/Levels.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Memory.h"
#include "io/archives/RarCompress.h"
#include "support/Archives.h"
#include "support/AssetTest.h"

namespace orvane::test {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::TextAsset;

// Entries are kept under lower-case paths. Tests ask in mixed case and look up the count in this
// form.
constexpr char kNote[] = "configs/note";

class AssetMgrTest : public AssetTest {
protected:
    AssetMgrTest() {
        // Large.bytes is 9 MiB, enough for its reading to spread over several frames.
        MakePackage(App(), {{"Configs/Note.txt", "packaged"},
                            {"Common/Rules.txt", "rules"},
                            {"MAIN/Tip.txt", "built in"},
                            {"versionData.txt", "default;1;1.0;1;1.0.1;"},
                            {"Roles/Controller/f_g_c_00.txt", "stays"},
                            {"Terrains/Large.bytes", Noise(std::size_t{9} << 20U)},
                            {"Scenes/city_01.level", R"({"name": "City"})"}});
    }

    // A reference whose asset has been destroyed counts as none too, so "none" covers both a
    // failed load and an unloaded asset.
    static std::string TextOf(const Ref<TextAsset>& asset) { return asset ? asset->Bytes() : "none"; }
    std::string Now(std::string_view path) { return TextOf(cache_.GetAsset<TextAsset>(path)); }

    /// Asks for a text, and notes the answer under the request's id.
    void Ask(
        std::string_view path, int uid, std::function<void()> then = [] {}) {
        // The answer is stored before `then` runs, so a callback that clears the whole cache still
        // leaves its own line.
        const auto note = [this, uid, then](const Ref<TextAsset>& asset) {
            answers_.push_back(engine::Format("{0} {1}", uid, TextOf(asset)));
            then();
        };
        cache_.GetAssetAsync<TextAsset>(path, AssetType::def, note, {}, false, uid);
    }

    // Two frames are enough for an ordinary bundle: a fresh request is still open after the first
    // and answered in the second. Zero frames shows what was answered within the call itself.
    std::vector<std::string> Answers(int frames = 2) {
        RunFrames(frames);
        return std::exchange(answers_, {});
    }

    AssetMgr& cache_ = AssetMgr::instance();
    std::vector<std::string> answers_;
};

TEST_F(AssetMgrTest, TheCacheRootComesBeforeTheStreamingRootOnBothRoads) {
    for (const std::string expected : {"packaged", "updated"}) {
        // The newer file arrives once the first round has emptied the cache; otherwise the old
        // entry would answer.
        if (expected == "updated") Download(kNote, {{"Configs/Note.txt", expected}});
        EXPECT_EQ(Now("Configs/Note"), expected);
        cache_.UnloadAll();
        Ask("CONFIGS/note", 1);
        EXPECT_THAT(Answers(), ElementsAre("1 " + expected));
        // This load bypasses the entry in both directions: the count below is still the 1 from the
        // request before it.
        EXPECT_EQ(TextOf(cache_.GetAssetWithoutCache<TextAsset>("Configs/Note")), expected);
        EXPECT_EQ(Count(kNote), 1);
        cache_.UnloadAll();
    }
}

TEST_F(AssetMgrTest, AppSourcesComeFromTheBuiltInResourcesOnlyOnTheAsynchronousRoad) {
    Download("main/tip", {{"MAIN/Tip.txt", "updated"}});
    Ask("MAIN/Tip", 1);
    EXPECT_THAT(Answers(), ElementsAre("1 built in"));
    // Without this the synchronous call would be answered from the entry the request has just
    // made.
    cache_.UnloadAll();
    EXPECT_EQ(Now("MAIN/Tip"), "updated");
}

TEST_F(AssetMgrTest, TheUpdateListComesBeforeTheBuiltInResources) {
    Download("main/tip", {{"MAIN/Tip.txt", "updated"}});
    // The record lists main/tip as updated and has to be written before Init() runs. It makes the
    // same request as in the test above go to the downloaded file.
    engine::ReplaceFile(AssetConst::localCacheURI() + AssetConst::UPDATE_VERSION, ";1;main/tip");
    Run("VersionMgr.instance:Init()");
    Ask("MAIN/Tip", 1);
    EXPECT_THAT(Answers(), ElementsAre("1 updated"));
}

using AssetMgrThreads = AssetMgrTest;

TEST_F(AssetMgrThreads, ABundleThatIsBeingExtractedIsAbsentEvenWhenCached) {
    // Cached first, to show that even a present entry is withheld while its file is being written.
    EXPECT_EQ(Now(kNote), "packaged");
    // A pipe in the temporary file's place holds the worker inside its write until the test opens the other end.
    const std::filesystem::path pipe = BundleCreater::GetBundleCachePath(kNote) + ".partial";
    create_directories(pipe.parent_path());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path pack = Scratch() / "pack";
    engine::ReplaceFile(pack, TarOf({{"configs/note.bundle", "bytes"}}));
    RarCompress extractor;
    Threader::RunFunc([&] { extractor.DeCompress(pack, AssetConst::localCacheURI(), nullptr, 0, true); }, true);
    // The checks below hold only while the worker is inside the write, so the test waits until the
    // path is reported as being extracted.
    EXPECT_TRUE(RunUntil([] { return RarCompress::IsFileDeCompressing(kNote); }));

    EXPECT_EQ(Now("Configs/Note"), "none");
    EXPECT_THAT(TakeErrors(), ElementsAre("AssetMgr.GetAsset : file is Decompressing . path=configs/note"));
    // The refusal comes within the call, without a frame. Neither refusal adds a reference, and
    // other paths, such as the rules below, load as usual.
    Ask("Configs/Note", 1);
    EXPECT_THAT(Answers(0), ElementsAre("1 none"));
    EXPECT_FALSE(cache_.GetAssetWithoutCache<TextAsset>("Configs/Note"));
    EXPECT_EQ(Count(kNote), 1);
    EXPECT_EQ(Now("Common/Rules"), "rules");

    // Opening a pipe for writing waits for a reader, so this lets the worker go on. The reader
    // stays open until the extraction is done, because a write to a pipe without a reader fails.
    const int reader = open(pipe.c_str(), O_RDONLY);
    EXPECT_TRUE(RunUntil([&] { return extractor.isDone(); }));
    Threader::Clear();
    close(reader);
    // The entry was kept all along and answers again once the extraction is over.
    EXPECT_EQ(Now(kNote), "packaged");
}

TEST_F(AssetMgrTest, WithBundlesOffOnlyADevelopmentBuildCachesASynchronousLoad) {
    AssetMgr::useUpdate = false;
    EXPECT_EQ(Now("MAIN/Tip"), "built in");
    EXPECT_EQ(TextOf(cache_.GetAssetWithoutCache<TextAsset>("MAIN/Tip")), "built in");
    // The text was loaded but not entered in the cache; with debugFlg set, the same call makes an
    // entry with one reference.
    EXPECT_EQ(Count("main/tip"), std::nullopt);
    Run("AssetMgr.debugFlg = true");
    Now("MAIN/Tip");
    EXPECT_EQ(Count("main/tip"), 1);
}

TEST_F(AssetMgrTest, RequestsShareOneLoadAndACancelledOneGivesItsReferenceBack) {
    for (const int uid : {1, 2, 3}) Ask(kNote, uid);
    // Request 2 is cancelled while the shared load is under way, and no request here has the id
    // -1. One load remains, and in the end the entry holds one reference for each of the two
    // requests that were answered.
    Run("AssetMgr.instance:RemoveAsync(2) AssetMgr.instance:RemoveAsync(-1)");
    EXPECT_EQ(Eval<int>("AssetMgr.instance.loadingCount"), 1);

    EXPECT_THAT(Answers(1), IsEmpty());
    EXPECT_THAT(Answers(1), ElementsAre("1 packaged", "3 packaged"));
    EXPECT_EQ(Count(kNote), 2);

    // The asset is cached by now, so the answer comes within the call and adds a third reference.
    Ask(kNote, 4);
    EXPECT_THAT(Answers(0), ElementsAre("4 packaged"));
    EXPECT_EQ(Count(kNote), 3);
}

TEST_F(AssetMgrTest, ACallbackReachesTheLaterRequestsOfItsOwnLoad) {
    // Left alone, the three requests would end with 3 references. Each script runs inside the
    // first answer: dropping request 2 leaves 2, dropping both later ones leaves 1, and Clear()
    // removes the entry as well. ClearLoadersCallback() spares the request with the id -1.
    // Releasing one reference gives 3 - 1 = 2, and together with dropped loaders nothing is left
    // to hold the entry. A nested Step() must not answer anyone twice.
    const struct {
        const char* lua;
        std::vector<std::string> answers;
        std::optional<int> count;
    } cases[] = {
        {"cache:RemoveAsync(2)", {"1 packaged", "-1 packaged"}, 2},
        {"cache:ClearLoadersCallback()", {"1 packaged", "-1 packaged"}, 2},
        {"cache:ClearLoaders()", {"1 packaged"}, 1},
        {"cache:Clear()", {"1 packaged"}, std::nullopt},
        {"cache:UnLoadAsset('Configs/Note', true, 1)", {"1 packaged", "2 packaged", "-1 packaged"}, 2},
        {"cache:UnLoadAsset('Configs/Note', true, 1) cache:ClearLoaders()", {"1 packaged"}, std::nullopt},
        {"cache:Step()", {"1 packaged", "2 packaged", "-1 packaged"}, 3},
    };
    Run("cache = AssetMgr.instance");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.lua);
        Ask(kNote, 1, [&] { Run(each.lua); });
        Ask(kNote, 2);
        Ask(kNote, -1);
        EXPECT_EQ(Answers(), each.answers);
        EXPECT_EQ(Count(kNote), each.count);
        cache_.UnloadAll();
    }
}

TEST_F(AssetMgrTest, ACallbackThatThrowsStopsNoOther) {
    // The exception is logged and goes no further, so request 2 still gets its answer.
    Ask(kNote, 1, [] { throw std::runtime_error("broken callback"); });
    Ask(kNote, 2);
    EXPECT_THAT(Answers(), ElementsAre("1 packaged", "2 packaged"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken callback"));
}

TEST_F(AssetMgrTest, EveryLookupThatFindsAnEntryCounts) {
    Ask(kNote, 1);
    // This synchronous load finishes while the request is still open, so the request later finds
    // an entry already there.
    Now(kNote);
    Answers();
    EXPECT_EQ(Count(kNote), 2) << "the load and the request, but not the completion's lookup";

    // The entry holds a text, so asking for another class gives nothing, but the count still
    // rises.
    EXPECT_FALSE(cache_.GetAsset<SceneObject>(kNote));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("AssetMgr.GetAsset res is null ! type=def,path=configs/note,resType=SceneObject"));
    EXPECT_EQ(Count(kNote), 4) << "the hit of another class, and the load after it";

    // The same mismatch throws on the asynchronous road, after the lookup has added its reference.
    EXPECT_THROW(cache_.GetAssetAsync<SceneObject>(kNote, AssetType::def, {}), std::runtime_error);
    EXPECT_EQ(Count(kNote), 5);
}

TEST_F(AssetMgrTest, APathCachedWhileItsDownloadRanCountsOncePerRequest) {
    // Two requests and then a direct load run in one chunk. The direct load makes the entry, with
    // 1 reference, before either request is answered, and both must then receive that same object
    // instead of a second copy.
    Run(R"(answers = {}
           for uid = 1, 2 do Resourcer.GetAsset('Configs/Note', function(note) answers[uid] = note end, uid) end
           note = Resourcer.GetAsset('Configs/Note'))");
    EXPECT_EQ(Count(kNote), 1);
    RunFrames(2);
    EXPECT_TRUE(Eval<bool>("answers[1] == note and answers[2] == note"));
    EXPECT_EQ(Count(kNote), 3) << "the load and the two requests";

    // Releasing all three at once unloads the asset, and the script's own variable does not keep
    // it alive.
    Run("AssetMgr.instance:UnLoadAsset('Configs/Note', true, 3)");
    EXPECT_EQ(Count(kNote), std::nullopt);
    EXPECT_FALSE(Eval<bool>("Object.IsAlive(note)"));
}

TEST_F(AssetMgrTest, TheLastReleaseUnloadsUnlessTheAssetMustStay) {
    const auto note = cache_.GetAsset<TextAsset>(kNote);
    // A second reference, so the first release below leaves the asset and the next one destroys
    // it, which empties `note`.
    Now(kNote);
    cache_.UnLoadAsset("Configs/Note", true, 1);
    EXPECT_TRUE(note);
    cache_.UnLoadAsset("Configs/Note", true, 1);
    EXPECT_FALSE(note);
    EXPECT_EQ(Count(kNote), std::nullopt);

    const auto controller = cache_.GetAsset<TextAsset>("Roles/Controller/f_g_c_00");
    // Three are released where one was held, 1 - 3 = -2, and the controller stays loaded all the
    // same.
    cache_.UnLoadAsset("Roles/Controller/f_g_c_00", true, 3);
    EXPECT_TRUE(controller);
    EXPECT_EQ(Count("roles/controller/f_g_c_00"), -2);
}

TEST_F(AssetMgrTest, ThousandsOfEntriesStayFoundWhileOthersComeAndGo) {
    // The paths differ only in their last digits, and "effect/fire_" alone, asked for further
    // down, must not be found as part of a longer one.
    const auto pathOf = [](int number) { return engine::Format("effect/fire_{0}", number); };
    const auto add = [&](int number) {
        cache_.UpdateAsset(pathOf(number), nullptr, engine::MakeAsset<TextAsset>("").Get(), AssetType::effect);
    };
    constexpr int kEntries = 3000;
    for (int number = 0; number < kEntries; ++number) add(number);
    // Released in a scattered order, so that the runs of taken slots lose entries in their middles and ends.
    for (int step = 0; step < kEntries; ++step) {
        // 7 and 3000 share no factor, so step * 7 % 3000 visits each number once. Multiples of 3
        // are kept and the others released.
        if (const int number = step * 7 % kEntries; number % 3 != 0) cache_.UnLoadAsset(pathOf(number), true, 1);
    }
    // The even numbers among the released ones are put back, so in the end an entry exists exactly
    // when its number is divisible by 3 or by 2.
    for (int number = 0; number < kEntries; number += 2) {
        if (number % 3 != 0) add(number);
    }

    std::vector<int> wrong;
    for (int number = 0; number < kEntries; ++number) {
        const bool expected = number % 3 == 0 || number % 2 == 0;
        if (static_cast<bool>(cache_.GetAssetIn(pathOf(number))) != expected) wrong.push_back(number);
    }
    EXPECT_THAT(wrong, ElementsAre());
    EXPECT_EQ(cache_.GetAssetIn("effect/fire_"), nullptr);

    cache_.UnloadAll();
    EXPECT_EQ(cache_.GetAssetIn(pathOf(0)), nullptr);
    // The emptied cache must take entries again.
    add(0);
    EXPECT_NE(cache_.GetAssetIn(pathOf(0)), nullptr);
}

TEST_F(AssetMgrTest, ClosingTheBundleKeepsTheObjectButEmptiesAPack) {
    for (const char* path : {kNote, "common/rules"}) {
        Now(path);
        // With `false` the bundle is closed without releasing the loaded object, and the entry
        // stays with its remaining reference. The note can still be served from it, while the path
        // under common/ has nothing left to give.
        cache_.UnLoadAsset(path, false, 1);
        EXPECT_FALSE(cache_.GetAssetsAB(path));
        EXPECT_EQ(Count(path), 1);
    }
    EXPECT_EQ(Now(kNote), "packaged");
    EXPECT_EQ(Now("common/rules"), "none");
}

TEST_F(AssetMgrTest, AMissingOrDamagedBundleAnswersNoneAndCountsNothing) {
    // One path has no file and the other a file that is not an archive; both must end in the same
    // way, for the direct call and for each of two requests that share a load.
    engine::ReplaceFile(BundleCreater::GetBundleCachePath("gui/torn"), "no archive");
    for (const std::string path : {"gui/gone", "gui/torn"}) {
        EXPECT_EQ(Now(path), "none");
        Ask(path, 1);
        Ask(path, 2);
        EXPECT_THAT(Answers(), ElementsAre("1 none", "2 none"));
        const std::string tail = "type=uiModule,path=" + path + ",resType=TextAsset";
        EXPECT_THAT(TakeErrors(),
                    testing::IsSupersetOf({"AssetMgr.GetAsset res is null ! " + tail,
                                           "www_localCacheURI not found:" + tail, "repeat load _____:" + tail}));
    }
    // A failed load leaves no empty entry behind that could answer later calls.
    EXPECT_EQ(cache_.GetCacheInfo(), "");
}

TEST_F(AssetMgrTest, ProgressRisesWhileALargeFileIsReadAndEndsWithZero) {
    std::vector<int> percents;
    const auto note = [&](float fraction) { percents.push_back(static_cast<int>(fraction * 100)); };
    cache_.GetAssetAsync<TextAsset>("Terrains/Large", AssetType::terrain, {}, note);
    RunFrames(5);
    // About 4 MiB are read between reports: 4/9 is 44% and 8/9 is 88%. The last report is 0, not
    // 100.
    EXPECT_THAT(percents, ElementsAre(44, 88, 0));
}

TEST_F(AssetMgrTest, ALevelsBundlesLoadInTurnAndAgainAfterALeakedReference) {
    constexpr char kLevel[] = "scenes/city_01";
    Run(R"(cache = AssetMgr.instance
           cache:LoadUpdateScene('city_01', nil, function() doneAt = Clock.frame end))");
    RunFrames(4);
    // The shared bundle and the level's own load one after the other at two frames each, so the
    // callback comes in frame 4.
    EXPECT_EQ(Eval<int>("doneAt"), 4);
    EXPECT_EQ(Eval<std::string>("cache:GetSceneLevelGroup()"), "scenes/city_com/city_com");
    EXPECT_TRUE(engine::Levels::Load("city_01"));

    Run("cache:CleanSceneBundle() cache:LoadUpdateSceneEx('city_01')");
    EXPECT_TRUE(engine::Levels::Load("city_01"));
    // Cleaning the bundle does not take the references back, so they add up to 3, and the level
    // must load again all the same.
    EXPECT_EQ(Count(kLevel), 3);

    // DestroyLastScene() also forgets the current level, after which a full load over frames has
    // to work as it did the first time.
    Run("cache:CleanSceneBundle() cache:DestroyLastScene()");
    EXPECT_TRUE(Eval<bool>("cache:GetSceneLevel() == nil"));
    Run("cache:LoadUpdateScene('city_01')");
    RunFrames(4);
    EXPECT_TRUE(engine::Levels::Load("city_01"));
}

TEST_F(AssetMgrTest, CollectionsArePacedUnlessForced) {
    int collections = 0;
    const auto counting = engine::OnCollectGarbage([&] { ++collections; });
    // At least 64 frames lie between collections. After 62 frames the wish set by gcFlg has to
    // wait: the next frame, the 63rd, does nothing and the 64th collects.
    RunFrames(62);
    Run("cache = AssetMgr.instance cache.gcFlg = 2");
    RunFrames();
    EXPECT_EQ(collections, 0);
    RunFrames();
    EXPECT_EQ(collections, 1);

    RunFrames(63);
    // 63 frames after the last collection, the unforced call is one frame early and does nothing.
    Run("cache:GC_ing(false) cache.gcFlg = 1 cache:GC(true)");
    RunFrames();
    EXPECT_EQ(collections, 1);
    // Now 64 frames have passed: the first call collects, the second comes too soon, and the third
    // is forced, which makes two more.
    Run("cache:GC_ing(false) cache:GC_ing(false) cache:GC_ing(true)");
    EXPECT_EQ(collections, 3);
}

TEST_F(AssetMgrTest, ResidentsOutliveLevelsUntilTheCacheIsCleared) {
    // A key that is taken, a missing key and a missing object are refused. The objects named Other
    // were therefore not registered and are gone once the new level is loaded, while Hud stays.
    Run(R"(cache = AssetMgr.instance
           assert(cache:RegisterDontDestroyObject('hud', SceneObject('Hud')))
           assert(not cache:RegisterDontDestroyObject('hud', SceneObject('Other')))
           assert(not cache:RegisterDontDestroyObject(nil, SceneObject('Other')))
           assert(not cache:RegisterDontDestroyObject('none', nil))
           cache:LoadUpdateSceneEx('city_01'))");
    ASSERT_TRUE(engine::Levels::Load("city_01"));
    RunFrames();
    EXPECT_TRUE(SceneObject::Find("Hud"));
    EXPECT_FALSE(SceneObject::Find("Other"));

    // The id -1 is the one that ClearLoadersCallback() spares; Clear() drops this request too, so
    // no answer comes.
    Ask(kNote, -1);
    Run("cache:Clear()");
    EXPECT_THAT(Answers(), IsEmpty());
    EXPECT_FALSE(SceneObject::Find("Hud"));
    EXPECT_EQ(cache_.GetCacheInfo(), "");
}

}  // namespace
}  // namespace orvane::test
