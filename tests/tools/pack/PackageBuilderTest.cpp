/*
 * Builds packages from small content trees and checks the folders that come out: what each bundle
 * holds, what ships with the app, how scripts are stored and which content is refused. Most tests
 * call the builder in this process, one runs the program. References between assets decide what a
 * bundle holds, so the fixture registers the component that carries them before anything is built.
 */
#include "assets/AssetConst.h"
#include "engine/content/Bundle.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/objects/ComponentType.h"
#include "io/ciphers/BundleCryptosystem.h"
#include "pack/PackageBuilder.h"
#include "support/EngineTest.h"
#include "support/Package.h"
#include "support/Process.h"

namespace orvane::test {
namespace {

using namespace engine;

// Carries references to both kinds of asset. The field names must match those in the JSON that
// `Holding` writes.
struct AssetHolder : Component {
    template <class Field>
    static void ListFields(Field& field) {
        field("texts", &AssetHolder::texts);
        field("templates", &AssetHolder::templates);
    }
    std::vector<Ref<TextAsset>> texts;
    std::vector<Ref<SceneObject>> templates;
};

std::string References(const std::vector<std::string>& paths) {
    std::string list;
    // Doubled braces are literal ones for Format: the paths "a" and "b" give {"asset":
    // "a"},{"asset": "b"}.
    for (const std::string& path : paths) list += Format(R"({0}{{"asset": "{1}"}})", list.empty() ? "" : ",", path);
    return list;
}

/// A template or level that refers to the assets.
std::string Holding(const std::vector<std::string>& texts, const std::vector<std::string>& templates = {}) {
    return Format(
        R"({{"name": "Root", "components": [{{"type": "AssetHolder", "texts": [{0}], "templates": [{1}]}}]}})",
        References(texts), References(templates));
}

class PackageBuilderTest : public EngineTest {
protected:
    PackageBuilderTest() { ComponentType::Register<AssetHolder>(); }

    std::vector<std::string> Listed(std::string_view folder) const { return ListFiles(App() / folder); }
    Ref<Bundle> Open(const std::string& path) const { return Bundle::OpenFile(App() / "bundles" / (path + ".bundle")); }

    // The bag names the lamp in lower case, which must still find "Props/Lamp". The tree is shared
    // by two levels, but lies in the folder that belongs to the city.
    const FileMap game{
        {"versionData.txt", "version"},
        {"preloadFiles.txt", ";"},
        {"Scenes/Boot.level", Holding({"ComAtlas/Splash"})},
        {"Scenes/city_01.level", Holding({"Scenes/city_com/Tree"}, {"Props/Lamp"})},
        {"Scenes/cave.level", Holding({"Scenes/city_com/Tree"})},
        {"Scenes/city_com/Tree.txt", "tree"},
        {"ComAtlas/Splash.txt", "splash"},
        {"GUI/Bag.template", Holding({"ComAtlas/Splash", "MAIN/Tips", "Shader/Glow"}, {"props/lamp"})},
        {"Props/Lamp.template", Holding({"Props/Bulb"})},
        {"Props/Bulb.bytes", "bulb"},
        {"MAIN/Tips.txt", "tips"},
        {"Shader/Glow.txt", "glow"},
        {"Lua/Main.lua", "return 1"},
        {"Lua/Common/Global.lua", ""},
        {"README.md", "no asset"},
        {"GUI/.Bag.template", "an editor's hidden copy"},
    };
};

TEST_F(PackageBuilderTest, ABundleHoldsWhatItRefersToOutsideTheSharedFolders) {
    MakePackage(App(), game);
    // The bulb comes in through the lamp, as references are followed onwards. Splash, Tips and
    // Glow are absent because their folders are shared.
    EXPECT_THAT(Open("gui/bag")->FileNames(),
                ElementsAre("GUI/Bag.template", "Props/Lamp.template", "Props/Bulb.bytes"));
    // The city level leaves out the tree, which has a bundle of its own in "city_com". The cave
    // refers to the same tree from outside that city and therefore gets a copy.
    EXPECT_THAT(Open("scenes/city_01")->FileNames(),
                ElementsAre("Scenes/city_01.level", "Props/Lamp.template", "Props/Bulb.bytes"));
    EXPECT_THAT(Open("scenes/city_com/city_com")->FileNames(), ElementsAre("Scenes/city_com/Tree.txt"));
    EXPECT_THAT(Open("scenes/cave")->FileNames(), ElementsAre("Scenes/cave.level", "Scenes/city_com/Tree.txt"));
    // The content has no "cave_com" folder, yet the bundle exists and is empty.
    EXPECT_THAT(Open("scenes/cave_com/cave_com")->FileNames(), IsEmpty());
    EXPECT_THAT(Listed("resources"), ElementsAre("ComAtlas/Splash.txt", "MAIN/Tips.txt", "Scenes/Boot.level",
                                                 "preloadFiles.txt", "streamingFiles.txt", "versionData.txt"));

    // Glow is neither in the bag's bundle nor in the resources, so its bundle is held open while
    // the bag's main asset loads.
    const Ref<Bundle> shaders = Open("shader/shader");
    EXPECT_TRUE(Open("gui/bag")->MainAsset());
}

TEST_F(PackageBuilderTest, ScriptsAreMaskedInTheirBundleAndPlainAsLocalAssets) {
    MakePackage(App(), game, {.useLocalAssets = true});
    const std::string masked = Open("lua/lua")->Load("Main").As<TextAsset>()->Bytes();
    // The first script byte is 'r', 0x72, and 0x72 ^ 0xB6 is 0xC4. Applying ConfuseLuaFile to the
    // masked text gives the plain script back.
    EXPECT_EQ(masked[0], static_cast<char>('r' ^ 0xB6));
    EXPECT_EQ(BundleCryptosystem::ConfuseLuaFile(masked), "return 1");
    EXPECT_EQ(ReadFile(App() / "resources/Lua/Main.lua"), "return 1");
    EXPECT_THAT(Listed("resources"), Contains("Props/Bulb.bytes"));
}

TEST_F(PackageBuilderTest, ASplitBuildShipsAndListsOnlyTheAppSources) {
    MakePackage(App(), game);
    // The split build goes over a full one in the same folder, so bundles left in "streaming" from
    // the first would upset the count below.
    MakePackage(App(), game, {.useLocalAssets = false, .uasAppSplit = true});
    std::vector<std::string> names;
    for (const auto& [name, size] : AssetConst::VerToDic(ReadFile(App() / "resources/streamingFiles.txt"))) {
        EXPECT_EQ(size, std::to_string(file_size(App() / "streaming/and" / name)));
        names.push_back(name);
    }
    EXPECT_THAT(names,
                ElementsAre("comatlas/splash.bundle", "lua/lua.bundle", "main/tips.bundle", "shader/shader.bundle"));
    // The folder holds one file more than the list names.
    EXPECT_EQ(Listed("streaming").size(), names.size() + 1);
    EXPECT_THAT(Listed("bundles"), Contains("gui/bag.bundle"));
}

TEST_F(PackageBuilderTest, TheProgramFollowsTheFirstLevelAndRepeatsItsBytes) {
    // The GameConfig sits on a child of the root, so it is not enough to look at the level's top
    // object.
    const std::filesystem::path content = Scratch() / "content";
    WriteFiles(content, {{"GUI/Tip.txt", "tip"}, {"Lua/Main.lua", ""}, {"Scenes/Boot.level", R"({"name": "Root",
        "children": [{"name": "Config", "components": [{"type": "GameConfig", "useChangeName": true}]}]})"}});
    ASSERT_EQ(Process("orvane-pack", {"app", content, App()}).Wait(), 0);
    EXPECT_THAT(Listed("streaming/and"), AllOf(Contains("lua/lua.bundle"), Not(Contains("gui/tip.bundle"))));

    // A new date, file mode and time zone leave the content itself alone, so the second build must
    // give the same bundle bytes.
    ASSERT_TRUE(RunShell(content, "touch -d 2001-02-03 GUI/Tip.txt && chmod 600 GUI/Tip.txt"));
    setenv("TZ", "XYZ-13", 1);
    ASSERT_EQ(Process("orvane-pack", {"app", content, Scratch() / "again"}).Wait(), 0);
    EXPECT_EQ(ReadFiles(Scratch() / "again/bundles"), ReadFiles(App() / "bundles"));

    // An output folder inside the content folder is refused with exit code 2.
    Process overlapping("orvane-pack", {"app", content, content / "app"});
    EXPECT_EQ(overlapping.Wait(), 2);
    EXPECT_THAT(overlapping.Errors(), HasSubstr("must lie apart"));
}

TEST_F(PackageBuilderTest, BadContentIsRefusedByNameAndTheOldPackageStays) {
    MakePackage(App(), game);
    const FileMap before = ReadFiles(App());
    // Each case pairs a whole content tree with text that the error must contain. The first two
    // clash once case is ignored, and scripts clash even across folders. The Lua error is on the
    // third line, hence ":3:". A and B refer to each other, a cycle.
    const std::pair<FileMap, std::string> cases[] = {
        {{{"GUI/A.txt", ""}, {"gui/a.bytes", ""}}, "GUI/A.txt and gui/a.bytes"},
        {{{"Lua/A/Bag.lua", ""}, {"Lua/B/bag.lua", ""}}, "Lua/A/Bag.lua and Lua/B/bag.lua"},
        {{{"Lua/Main.lua", "\n\nx = = 1"}}, "Lua/Main.lua:3:"},
        {{{"Lua/Panel.template", Holding({})}}, "Lua/Panel.template"},
        {{{"GUI/Bag.template", Holding({"GUI/Missing"})}}, "GUI/Bag.template"},
        {{{"A.template", Holding({}, {"B"})}, {"B.template", Holding({}, {"A"})}}, "A.template"},
        {{{"Scenes/a.level", R"({"name": "A", "components": [{"type": "Unknown"}]})"}}, "Scenes/a.level"},
        {{{"GUI/a,b.txt", ""}}, "GUI/a,b.txt"},
        {{{"settings.json", "["}}, "settings.json"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { MakePackage(App(), bad.first); }, ThrowsMessage<std::exception>(HasSubstr(bad.second)));
    }
    EXPECT_THROW(MakePackage(App(), game, {.xxTeaKeyStr = "not Base64"}), ContentError);
    // One comparison at the end covers all the refused builds, because none of them may have
    // touched the package.
    EXPECT_EQ(ReadFiles(App()), before);
}

}  // namespace
}  // namespace orvane::test
