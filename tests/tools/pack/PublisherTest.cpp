/*
 * Publishes packages to a host folder and checks what is then served from it. Content is edited,
 * built into a package and published from there, so state builds up in three places from one call
 * to the next. What the host already holds decides whether a run counts as a new app, a patch or
 * no change, which makes the order of the calls in each test matter.
 */
#include "engine/core/Files.h"
#include "io/archives/PackFolder.h"
#include "io/archives/RarCompress.h"
#include "io/ciphers/EncryptUtil.h"
#include "io/codecs/LZ4Helper.h"
#include "pack/PackageBuilder.h"
#include "pack/Publisher.h"
#include "support/Archives.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace orvane::test {
namespace {

using engine::Format;
using engine::ReadFile;
using testing::Key;
using Outcome = pack::PublishReport::Outcome;

class PublisherTest : public EngineTest {
protected:
    PublisherTest() {
        Configure(R"("useLocalAssets": false)");
        WriteFiles(content_, {{"versionData.txt", "default;1;1.0;1;1.0.1;"},
                              {"Lua/Main.lua", "return 1"},
                              {"Data/Kept.txt", "kept"},
                              {"Data/Changed.txt", "1"}});
    }

    // Replaces the whole level, so fields from an earlier call are lost and a caller has to repeat
    // those it still needs.
    void Configure(std::string_view fields) const {
        engine::ReplaceFile(content_ / "Scenes/Boot.level",
                            Format(R"({{"name": "Root", "components": [{{"type": "GameConfig", {0}}}]}})", fields));
    }

    // The changes are laid over the present content and stay for later calls. Without changes, the
    // same content is built and published again.
    Outcome Publish(const FileMap& changes = {}) const {
        WriteFiles(content_, changes);
        pack::BuildPackage(content_, App());
        return pack::Publish(App(), host_).outcome;
    }

    std::string Served(std::string_view name) const { return ReadFile(host_ / "and" / name); }

    FileMap Patch(std::string_view name) const {
        const TemporaryFolder folder;
        RarCompress().DeCompress(host_ / "and" / name, folder.Path(), nullptr, 0, true);
        // The files are read into the map before the temporary folder goes out of scope.
        return ReadFiles(folder.Path());
    }

    const std::filesystem::path content_ = Scratch() / "content";
    const std::filesystem::path host_ = Scratch() / "host";
};

TEST_F(PublisherTest, APatchHoldsJustWhatChangedAndTheListsSurviveIt) {
    EXPECT_EQ(Publish(), Outcome::NewApp);
    // The fourth field, 1 in the content, becomes "1=0" on the host. Patches are appended to it as
    // number and size.
    EXPECT_EQ(Served("versionData.txt"), "default;1;1.0;1=0;1.0.1;");
    EXPECT_EQ(Served("auditVersion.txt"), "");
    // Edits the host's files between two runs: an audit version and a notice at the end of the
    // version file. Both must outlast the next publish.
    WriteFiles(host_ / "and", {{"auditVersion.txt", "1.1"}, {"versionData.txt", Served("versionData.txt") + "#hi"}});

    EXPECT_EQ(Publish({{"Lua/Main.lua", "return 2"}, {"Data/Changed.txt", "2"}, {"Data/New.txt", "new"}}),
              Outcome::Patch);

    // The file is named after version 1, from which it leads, while the version list gives its
    // size under 2. "Data/Kept.txt" is unchanged and so not in it.
    const FileMap patch = Patch("update.upk1");
    EXPECT_THAT(patch, ElementsAre(Key("data/changed.bundle"), Key("data/new.bundle"), Key("lua/lua.bundle")));
    for (const auto& [name, bytes] : patch) EXPECT_EQ(bytes, ReadFile(App() / "bundles" / name)) << name;
    EXPECT_EQ(Served("versionData.txt"), Format("default;1;1.0;1=0,2={0};1.0.2;#hi", Served("update.upk1").size()));
    EXPECT_EQ(Served("auditVersion.txt"), "1.1");
    // The hash of the old script stays in the list beside that of the new one.
    EXPECT_THAT(Served("checkLuaMd5.txt"), AllOf(testing::StartsWith("true;"), HasSubstr(EncryptUtil::md5("return 1")),
                                                 HasSubstr(EncryptUtil::md5("return 2"))));
}

TEST_F(PublisherTest, TheProgramWritesNothingWhenNothingChanged) {
    Publish();
    const FileMap before = ReadFiles(host_);
    pack::BuildPackage(content_, App());

    Process again("orvane-pack", {"publish", App(), host_});
    EXPECT_EQ(again.Wait(), 0);
    EXPECT_THAT(again.Output(), HasSubstr("Nothing has changed"));
    EXPECT_EQ(ReadFiles(host_), before);

    Process wrong("orvane-pack", {"publish", content_, host_});
    EXPECT_EQ(wrong.Wait(), 2);
    EXPECT_THAT(wrong.Errors(), HasSubstr("is not a package"));
}

TEST_F(PublisherTest, ARunThatEndedBeforeTheVersionFileCanBeRepeated) {
    Publish();
    const std::string first = Served("versionData.txt");
    Publish({{"Data/Changed.txt", "2"}});
    const FileMap whole = ReadFiles(host_);

    // Puts back just the old version file and leaves the patch in place, as if the run had stopped
    // right before its last step. The repeat must arrive at the very same bytes.
    WriteFiles(host_ / "and", {{"versionData.txt", first}});
    EXPECT_EQ(Publish(), Outcome::Patch);
    EXPECT_EQ(ReadFiles(host_), whole);
}

TEST_F(PublisherTest, ANewAppStartsItsOwnListOfPatches) {
    Publish();
    Publish({{"Data/Changed.txt", "2"}});

    // The list starts again at "1=0", although the former app already had a patch.
    EXPECT_EQ(Publish({{"versionData.txt", "default;2;2.0;1;2.0.1;"}}), Outcome::NewApp);
    EXPECT_EQ(Served("versionData.txt"), "default;2;2.0;1=0;2.0.1;");
    EXPECT_EQ(Publish(), Outcome::Unchanged);
}

TEST_F(PublisherTest, RefusesWhatWouldMixVersionsOnSomeClient) {
    Publish({{"versionData.txt", "default;2;2.0;1;2.0.1;"}});
    const FileMap before = ReadFiles(host_);

    // The host is at app 2, name 2.0, patch 1. The cases go back to app 1, raise the number
    // without the name, raise the name without the number, skip from patch 1 to 3, and leave out
    // fields.
    const std::pair<std::string, std::string> cases[] = {{"default;1;1.0;1;1.0.1;", "the host is at 2"},
                                                         {"default;3;2.0;1;2.0.1;", "must change together"},
                                                         {"default;2;2.1;1;2.1.1;", "must change together"},
                                                         {"default;2;2.0;3;2.0.3;", "at most 2"},
                                                         {"default;2", "is no version file"}};
    for (const auto& [version, complaint] : cases) {
        const FileMap changes{{"versionData.txt", version}, {"Data/Changed.txt", "2"}};
        EXPECT_THAT([&] { Publish(changes); }, ThrowsMessage<engine::ContentError>(HasSubstr(complaint)));
        // A refusal has to come before the first write to the host.
        EXPECT_EQ(ReadFiles(host_), before) << version;
    }
}

TEST_F(PublisherTest, TheAppSplitPackHoldsTheRestAndNeverChanges) {
    Configure(R"("useLocalAssets": false, "uasAppSplit": true)");
    Publish();
    const std::string pack = Served("appSpliteUpk1");

    std::vector<std::string> names;
    PackFolder::Unpack(host_ / "and/appSpliteUpk1", Scratch() / "rest", nullptr, LZ4Helper::DeCompressInto, &names,
                       true, false);
    // The script bundle is missing here because it ships with the app in a split build; the data
    // bundles do not.
    EXPECT_THAT(names, ElementsAre("data/changed.bundle", "data/kept.bundle"));
    EXPECT_EQ(ReadFile(Scratch() / "rest/data/kept.bundle"), ReadFile(App() / "bundles/data/kept.bundle"));

    Publish({{"Data/Changed.txt", "2"}});
    EXPECT_EQ(Served("appSpliteUpk1"), pack);
    // Here the app itself claims patch 2, which a split build refuses with a limit of 1.
    const FileMap raised{{"versionData.txt", "default;1;1.0;2;1.0.2;"}, {"Data/Changed.txt", "3"}};
    EXPECT_THAT([&] { Publish(raised); }, ThrowsMessage<engine::ContentError>(HasSubstr("at most 1")));
}

}  // namespace
}  // namespace orvane::test
