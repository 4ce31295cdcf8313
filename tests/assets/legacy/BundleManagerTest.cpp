/*
 * Drives the bundle, version and download managers against a test web server, with frames run by
 * hand. Each callback appends a word to one shared list, which a test drains after running frames,
 * so an expected list shows which callbacks came and how often. Faults are set on the server, such
 * as a status, a cut body or an absent file, and the lines they log must be taken from the error
 * list. Files saved in the data folder carry state from one load to the next within a test.
 */
#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "assets/legacy/BundleManager.h"
#include "assets/legacy/DownloadManager.h"
#include "assets/legacy/VersionManager.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Threads.h"
#include "support/Archives.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

namespace orvane::test {
namespace {

using namespace engine;

class OlderBundlesThreads : public EngineTest {
protected:
    // The member initialisers have run by now: the server can give its address, and both managers
    // have been fetched before these settings are written.
    OlderBundlesThreads() {
        Ref<SceneObject> shell = SceneObject::Create("Shell");
        shell->Add<GameConfig>();
        shell->Add<Engine>();
        Settings::Set("legacyBundleUrl", server.Address());
        Settings::Set("legacyVersionUrl", server.Address("version.txt"));
        Settings::Set("legacyConfigUrl", server.Address("config.txt"));
    }

    /// A bundle on the server, with one text named after it.
    VersionBundle Publish(const std::string& id, const std::string& text = "text", std::uint32_t crc = 1) const {
        server.Put("b/" + id, ZipOf({{id + ".txt", text}}));
        // The crc is whatever the caller passes, not a sum over the archive. A test changes it to
        // announce new content.
        return {.id = id, .url = "b/" + id, .crc = crc};
    }

    /// Runs frames until a callback has been heard, and answers all that were.
    std::vector<std::string> Outcomes() {
        // Waits for the first word only. A callback that fires in a later frame stays for the next
        // call, and a wait that fails gives an empty list.
        EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }));
        return std::exchange(heard, {});
    }
    std::vector<std::string> Load(const BundleManager::Item& item) {
        bundles.Load(item, complete, error);
        return Outcomes();
    }

    WebServer server;
    BundleManager& bundles = BundleManager::instance();
    VersionManager& versions = VersionManager::instance();
    std::vector<std::string> heard;
    // A call from a worker thread is recorded as "off thread", so each comparison with "complete"
    // checks the thread as well.
    const std::function<void()> complete = [this] { heard.emplace_back(IsMainThread() ? "complete" : "off thread"); };
    const std::function<void()> error = [this] { heard.emplace_back("error"); };
};

TEST_F(OlderBundlesThreads, SevenLoadFiveAtATimeAndOneFailureIsReportedAtTheEnd) {
    std::vector<BundleManager::Item> items;
    // The id is also the text inside, so the content read back tells which bundle it came from.
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"}) items.emplace_back(Publish(id, id));
    server.Misbehave("b/c", {.status = 503});

    bundles.Loads(items, complete, error);
    // Five slots take "a" to "e" as soon as Loads returns. "f" and "g" have to wait for one to
    // come free.
    EXPECT_TRUE(DownloadManager::instance().IsUnderWay("b/e"));
    EXPECT_FALSE(DownloadManager::instance().IsUnderWay("b/f"));
    // The batch answers once: the six that load add no "complete" of their own.
    EXPECT_THAT(Outcomes(), ElementsAre("error"));

    // A download is tried three times before it counts as failed, and each try logs the status.
    EXPECT_EQ(server.Requests("b/c").size(), 3U);
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(3), testing::Each(HasSubstr("503"))));
    // The failed bundle keeps its loader in the map, marked as not complete.
    for (const auto& [id, loader] : bundles.GetAllBundleLoader()) EXPECT_EQ(loader->isLoadComplete(), id != "c") << id;
    EXPECT_EQ(bundles.GetAsset<TextAsset>("g")->Text(), "g");
    EXPECT_EQ(bundles.GetByContentName("f"), bundles.Get("f"));
    EXPECT_EQ(DownloadManager::instance().GetDownloadData("b/g")->progressPercentage, 100);

    server.Behave();
    // Item 2 is "c". Its earlier failure must not stand in the way of a new load.
    EXPECT_THAT(Load(items[2]), ElementsAre("complete"));
}

TEST_F(OlderBundlesThreads, TheCacheServesUntilTheChecksumChangesAndACutKeepsTheOldFile) {
    // This crc is above 2147483647, the largest signed 32-bit number, so a signed conversion would
    // show up as a negative number in the saved file.
    const VersionBundle first = Publish("a", "old", 4'000'000'000);
    bundles.Load(first, complete, error);
    // The second load is asked for before any frame has run. Both callers are answered, yet the
    // request count below stays at one.
    EXPECT_THAT(Load(first), ElementsAre("complete", "complete"));
    EXPECT_EQ(ReadFile(DataFolder() / "a_crc"), "4000000000");

    const VersionBundle second = Publish("a", "new", 2);
    bundles.Unload("a", true);
    // The server already holds "new", but the record still carries the saved crc, so the file on
    // disk is used and nothing is fetched.
    EXPECT_THAT(Load(first), ElementsAre("complete"));
    EXPECT_EQ(bundles.Get("a")->GetText("a"), "old");
    EXPECT_EQ(server.Requests().size(), 1U);

    bundles.Unload("a", true);
    server.Misbehave("b/a", {.cutAfter = 20});
    EXPECT_THAT(Load(second), ElementsAre("error"));
    EXPECT_EQ(TakeErrors().size(), 3U);
    // The whole folder is compared: the old archive must be unchanged and no partial download may
    // lie beside it.
    EXPECT_EQ(ReadFiles(DataFolder() / "b"), (FileMap{{"a", ZipOf({{"a.txt", "old"}})}}));

    server.Behave();
    EXPECT_THAT(Load(second), ElementsAre("complete"));
    EXPECT_EQ(bundles.Get("a")->GetText("a"), "new");
}

TEST_F(OlderBundlesThreads, UnloadingEndsALoadAndFreesItsSlot) {
    const VersionBundle item = Publish("a");
    // One round more than there are slots. If an unloaded load kept its slot, the last round would
    // find none free.
    for (int i = 0; i <= BundleManager::MAX_LOAD_COUNT_SAME_TIME; ++i) {
        bundles.Load(item, complete, error);
        bundles.Unload("a", false);
        EXPECT_THAT(Outcomes(), ElementsAre("error"));
    }
    // The download outlives the load that asked for it: a direct request for the same address is
    // turned down, while a new load of the bundle still completes.
    DownloadManager::instance().Download(item.url, nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: Please wait download complete !"));
    EXPECT_THAT(Load(item), ElementsAre("complete"));
}

TEST_F(OlderBundlesThreads, RecordsThatAreAbsentOrLeaveTheCacheAreRefused) {
    for (const BundleManager::Item& item : std::vector<BundleManager::Item>{
             std::nullopt, VersionBundle{.id = "a", .url = "../a"}, VersionBundle{.id = "../a", .url = "a"}}) {
        EXPECT_THAT(Load(item), ElementsAre("error"));
        // Both callbacks may be null. The refusal is then only logged, which makes two lines for
        // each item.
        bundles.Load(item, nullptr, nullptr);
        EXPECT_EQ(TakeErrors().size(), 2U);
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(OlderBundlesThreads, AWrappedBundleServesTheAssetsInside) {
    server.Put("w", ZipOf({{"encryptedData.bytes", ZipOf({{"Lamp.template", R"({"name": "Lamp"})"}})}}));
    EXPECT_THAT(Load(VersionBundle{.id = "w", .url = "w", .isEncrypted = true}), ElementsAre("complete"));

    const BundleManager::Loader loader = bundles.Get("w");
    // GetGameObject must give an object of its own, not the prefab that GetPrefab hands out.
    EXPECT_NE(loader->GetGameObject("Lamp").Get(), loader->GetPrefab("Lamp").Get());
    loader->GetPrefabAsync("Lamp", [&](const Ref<SceneObject>& root) { heard.push_back(root->Name()); });
    EXPECT_THAT(Outcomes(), ElementsAre("Lamp"));
    // Absent content has two answers: GetBytes returns nothing, whereas GetText throws.
    EXPECT_EQ(loader->GetBytes("missing"), std::nullopt);
    EXPECT_THROW(loader->GetText("missing"), ContentError);
}

TEST_F(OlderBundlesThreads, TheListComesFromTheFirstPlaceThatIsNewEnough) {
    AddResource("MAIN/config.txt", R"({"version": "1.2.0", "bundles": [{"id": "a", "url": "built in"}]})");
    const auto urlFor = [&](std::string_view version) {
        server.Put("version.txt", Format(R"({{"version": "{0}", "os": null, "unknown": 1}})", version));
        // The config is asked for only once the version is known, because that version decides
        // whether a list is new enough.
        versions.LoadVersion([&] { versions.LoadConfig(complete, error); }, error);
        return Outcomes().at(0) == "complete" ? versions.GetVersionBundle("a")->url : "error";
    };
    EXPECT_EQ(urlFor("1.2.0"), "built in");
    // The built-in list is 1.2.0, too old for 1.2.1, and the server has no config.txt yet, hence
    // the 404.
    EXPECT_EQ(urlFor("1.2.1"), "error");
    EXPECT_EQ(urlFor("beta"), "error");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("404"), HasSubstr("beta")));

    server.Put("config.txt", R"({"version": "1.2.10", "bundles": [{"id": "a", "url": "fetched", "crc": 4000000000}]})");
    EXPECT_EQ(urlFor("1.2.10"), "fetched");
    server.Put("config.txt", "not asked for again");
    // Versions are compared as their digits run together: 1.2.10 becomes 1210 and 1.3.0 becomes
    // 130, so the fetched list still counts as new enough and the server is not asked.
    EXPECT_EQ(urlFor("1.3.0"), "fetched") << "1210 is not below 130";
    EXPECT_EQ(versions.GetVersionBundle("a")->crc, 4'000'000'000U);
}

TEST_F(OlderBundlesThreads, WithoutAUsableLocalListTheConfigFails) {
    // A lone brace is broken JSON, so the saved list exists but cannot be read.
    ReplaceFile(DataFolder() / "version_config.dat", "{");
    server.Put("version.txt", R"({"version": "1"})");
    versions.LoadVersion(complete, error);
    EXPECT_THAT(Outcomes(), ElementsAre("complete"));
    // The error callback is null here, so the failure shows only in the log. The lookup after it
    // adds the third line.
    versions.LoadConfig(complete, nullptr);
    EXPECT_EQ(versions.GetVersionBundle("a").has_value(), false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("VersionManager:Read - Error: "), "读取本地config文件失败",
                                          "VersionManager:GetVersion - Not exist VersionConfig"));
}

}  // namespace
}  // namespace orvane::test
