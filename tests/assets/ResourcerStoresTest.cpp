/*
 * Covers the stores behind Resourcer that serve textures, texts, materials, shaders and Lua
 * scripts. A fixture installs one small package, tests lay downloads over it, and the results are
 * read both from C++ and from Lua snippets. Textures and the assets that materials share are held
 * apart from the counts in AssetMgr, so several tests look at its cache as well as at the object.
 * Scripts stay loaded until ClearLuaBytes, which therefore has to follow a new script bundle
 * before the next lookup.
 */
#include "app/Engine.h"
#include "app/scripting/LuaLoadFileOVN.h"
#include "assets/BundleCreater.h"
#include "assets/Resourcer.h"
#include "engine/core/Files.h"
#include "engine/graphics/materials/Material.h"
#include "io/ciphers/BundleCryptosystem.h"
#include "io/ciphers/EncryptUtil.h"
#include "support/AssetTest.h"
#include "support/Recorder.h"

namespace orvane::test {
namespace {

using engine::SceneObject;

// The result is a JSON head, a line of dashes and the shader source. The declared name is free to
// differ from the file name, which the lookup tests rely on.
std::string ShaderNamed(const std::string& name) {
    return R"({"name": ")" + name + R"(", "properties": {"_MainTex": "texture"}, "passes": [{"fragment": "Shade"}]})" +
           "\n---\nvec4 Shade() { return color; }";
}

class ResourcerStoresTest : public AssetTest {
protected:
    ResourcerStoresTest() {
        const std::string picture = engine::Image(2, 3).EncodePng();
        // Three details matter later: the note starts with a three-byte mark, the second shader
        // declares a name unlike its file's, and the material refers to a shader and a texture in
        // other bundles.
        MakePackage(App(), {{"Texture/Map.png", picture},
                            {"ComTextures/Glow.png", picture},
                            {"Configs/Note.txt", "\xEF\xBB\xBFtext"},
                            {"Sound/Ping.wav", WaveFile(Tone(440, 0.125F))},
                            {"Shader/Glow.shader", ShaderNamed("Effects/Glow")},
                            {"Shader/Old-Name.shader", ShaderNamed("Other")},
                            {"Effect/Sky.material", R"({"shader": {"asset": "Shader/Glow"},
                                                        "properties": {"_MainTex": {"asset": "ComTextures/Glow"}}})"},
                            {"Lua/Common/Global.lua", "source = 'packaged'"},
                            {"Lua/Main.lua", "function Main() end"}});
    }

    // Takes the map by value because each source is masked in place. The keys are set before
    // masking, and the loaded scripts are dropped last so that the next lookup opens the new
    // bundle.
    static void DownloadScripts(FileMap scripts) {
        BundleCryptosystem::SetXXTeaKeyBytes();
        for (auto& [name, source] : scripts) source = BundleCryptosystem::ConfuseLuaFile(source);
        Download("lua/lua", scripts);
        Resourcer::ClearLuaBytes();
    }

    // Turns an absent script into "none", which no test uses as a source.
    static std::string Script(std::string_view name) { return Resourcer::GetLua("", name).value_or("none"); }
};

TEST_F(ResourcerStoresTest, TexturesHaveCountsOfTheirOwn) {
    // The two lookups take two references. Releasing 'map' in lower case changes nothing, since
    // the name's case counts here. One release of 'Map' leaves one reference, which also survives
    // the clearing of AssetMgr. The last release asks for 5 with only 1 left: it ends at zero and
    // destroys the texture, and the next lookup loads it afresh.
    Run(R"(map = Resourcer.GetTexture('Texture', 'Map')
           assert(map.height == 3 and Resourcer.GetTextureByPath('Texture/Map') == map)
           Resourcer.ReleaseTexture('Texture', 'map', 5)
           Resourcer.ReleaseTexture('Texture', 'Map', 1)
           AssetMgr.instance:Clear()
           assert(Object.IsAlive(map))
           Resourcer.ReleaseTexture('Texture', 'Map', 5)
           assert(not Object.IsAlive(map))
           assert(Resourcer.GetTexture('Texture', 'Map').height == 3)
           assert(Resourcer.GetTexture('Texture', 'Gone') == nil))");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("texture/gone")));
    // A texture is held again at this point, so the empty cache shows that its count is kept
    // elsewhere.
    EXPECT_EQ(AssetMgr::instance().GetCacheInfo(), "");
    EXPECT_THAT(engine::Bundle::AllOpen(), IsEmpty());
}

TEST_F(ResourcerStoresTest, TextsAreCopiedOutAndOtherAssetsStayUntilReleased) {
    EXPECT_EQ(Eval<std::string>("Resourcer.GetText('Configs', 'Note')"), "text");
    // The raw bytes keep the mark, 3 + 4 = 7, while the text above comes without it.
    EXPECT_EQ(Eval<int>("#Resourcer.GetBytes('Configs', 'Note')"), 7);
    // Text and bytes are copies, so no reference to the asset is left behind.
    EXPECT_EQ(Count("configs/note"), std::nullopt);

    for (const auto& [call, path] : {std::pair{"GetTextureEx('Texture', 'Map')", "texture/map"},
                                     {"GetMaterial('Effect/Sky')", "effect/sky"},
                                     {"GetAudioClip('Sound/Ping')", "sound/ping"}}) {
        Run(engine::Format("asset = assert(Resourcer.{0})", call));
        EXPECT_EQ(Count(path), 1);
        // The asset outlives its bundle, which is closed as soon as the load is done. One Recycle
        // by path then gives back the single reference and destroys the asset.
        EXPECT_FALSE(AssetMgr::instance().GetAssetsAB(path));
        Run(engine::Format("Resourcer.Recycle('{0}') assert(not Object.IsAlive(asset))", path));
    }
}

TEST_F(ResourcerStoresTest, SharedAssetsAreFoundOnceAndOutliveThoseThatReferToThem) {
    // The packaged picture is 2 wide and this one 7, so the width tells which of the two was used.
    Download("comtextures/glow", {{"ComTextures/Glow.png", engine::Image(7, 7).EncodePng()}});
    const auto first = Resourcer::GetMaterial("Effect/Sky");
    const auto shader = first->shader;
    const auto texture = first->MainTexture();
    EXPECT_EQ(shader->FullName(), "Effects/Glow");
    EXPECT_EQ(texture->Width(), 7);

    // The material's own entry leaves the cache, but its shader and texture must stay, or the
    // second material would get new objects or dead ones.
    Resourcer::Recycle("Effect/Sky");
    EXPECT_EQ(AssetMgr::instance().GetCacheInfo(), "");
    const auto second = Resourcer::GetMaterial("Effect/Sky");
    EXPECT_TRUE(second->shader == shader && second->MainTexture() == texture && texture);

    // A restart after an update must not find the old ones.
    Download("comtextures/glow", {{"ComTextures/Glow.png", engine::Image(9, 9).EncodePng()}});
    // Clearing also drops the shared assets. Without it the material would go on finding the
    // texture of width 7.
    AssetMgr::instance().Clear();
    EXPECT_EQ(Resourcer::GetMaterial("Effect/Sky")->MainTexture()->Width(), 9);
}

TEST_F(ResourcerStoresTest, ShadersAreServedOnceTheWarmUpHasEnded) {
    SceneObject::Create("Shell")->Add<Engine>();
    Run("Resourcer.WarmupShader()");
    RunFrames(2);
    // Two frames on, the shader asset can be fetched but the lookup by name still gives nil. A nil
    // during the warm-up thus does not mean that the shader is missing. Asking for the warm-up
    // again must not keep it from ending.
    Run(R"(assert(Resourcer.GetShader('Effects/Glow') == nil)
           assert(Resourcer.GetAsset('Shader/Shader'))
           Resourcer.WarmupShader()
           assert(Resourcer.GetShader('Effects/Glow') == nil))");
    RunFrames(2);
    // Lookup by name and the material's reference must lead to one object, not to two copies.
    EXPECT_EQ(Resourcer::GetShader("Effects/Glow"), Resourcer::GetMaterial("Effect/Sky")->shader);
    // Found by its file name, with the slash standing for the dash in "Old-Name". The declared
    // name is "Other".
    EXPECT_EQ(Resourcer::GetShader("Old/Name")->FullName(), "Other");
    EXPECT_FALSE(Resourcer::GetShader("Unknown"));
}

TEST_F(ResourcerStoresTest, ScriptsAreKnownByFileNameAndAnUpdateReplacesThem) {
    LuaLoadFileOVN::SetInstance(nullptr);
    StartScripts();
    EXPECT_EQ(Eval<std::string>("source"), "packaged");

    // Folder, extension and case do not count in a script's name, so the two twins collide. The
    // first is kept and the second reported.
    DownloadScripts({{"Lua/A/Twin.lua", "first"}, {"Lua/B/twin.lua", "second"}, {"Lua/Empty.lua", ""}});
    EXPECT_EQ(Script("Elsewhere/TWIN.lua"), "first");
    EXPECT_EQ(Script("twin"), "first");
    // An empty source counts as no script.
    EXPECT_EQ(Script("Empty"), "none");
    // The downloaded bundle takes the place of the packaged one as a whole, so a script that it
    // lacks is not looked for in the package.
    EXPECT_EQ(Script("Common/Global.lua"), "none");
    EXPECT_THAT(TakeErrors(),
                AllOf(Contains("Preload. Contain same lua file. fileName=twin"), Contains("not found lua:global"),
                      Contains(HasSubstr("UI_LoadConfirmPanel"))));  // the alert, whose template this package lacks
}

TEST_F(ResourcerStoresTest, OnlyDownloadedScriptsAreCheckedAgainstTheDigestList) {
    const std::string strict = "true;" + EncryptUtil::md5("listed");
    DownloadScripts({{"Lua/Good.lua", "listed"}, {"Lua/Bad.lua", "altered"}});
    // With no list saved, nothing is checked, and a list that starts with "false" has the same
    // effect.
    EXPECT_EQ(Script("Bad"), "altered");
    BundleCryptosystem::SaveAppLuaMd5s("false");
    EXPECT_EQ(Script("Bad"), "altered");

    // The scripts are already loaded, and nothing is cleared after this call. The refusal of "Bad"
    // therefore shows that digests are compared at the lookup and not at the load.
    BundleCryptosystem::SaveAppLuaMd5s(strict);
    EXPECT_EQ(Script("Good"), "listed");
    EXPECT_EQ(Script("Bad.lua"), "none");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad.lua")));

    // A damaged download gives way to the packaged scripts, which no list names.
    engine::ReplaceFile(BundleCreater::GetBundleCachePath("lua/lua"), "torn");
    // The strict list is still in force, yet the packaged script below is served, because the
    // check depends on where a script came from.
    Resourcer::ClearLuaBytes();
    EXPECT_EQ(Script("Global"), "source = 'packaged'");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(ResourcerStoresTest, APlainArchiveCanFillTheStoreAndIsCheckedToo) {
    EXPECT_THAT(ErrorOf("Resourcer.InitLuaScripts()"), HasSubstr("Lua.bundle"));
    // Here a duplicate name is an error and not just a report, and the .txt file takes part in the
    // comparison too.
    Download("lua/Lua", {{"a/Twin.lua", ""}, {"b/twin.txt", ""}});
    EXPECT_THAT(ErrorOf("Resourcer.InitLuaScripts()"), HasSubstr("twin"));

    // The source is stored without a mask, unlike those that DownloadScripts writes.
    Download("lua/Lua", {{"UI/Bag.lua", "plain"}});
    Run("Resourcer.InitLuaScripts()");
    EXPECT_EQ(Script("bag"), "plain");
    // A list that is switched on but holds no digest refuses the script.
    BundleCryptosystem::SaveAppLuaMd5s("true");
    EXPECT_EQ(Script("bag"), "none");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("digest list")));
}

using ResourcerWithoutBundlesTest = AssetTest;

TEST_F(ResourcerWithoutBundlesTest, ScriptsComeUnmaskedByTheirPath) {
    MakePackage(App(), {{"Lua/UI/Bag.lua", "return 1"}}, {.useLocalAssets = true});
    AssetMgr::useUpdate = false;
    // Without bundles the folder is part of the name, and dots may stand for slashes: "UI.Bag"
    // finds UI/Bag.lua.
    for (const char* name : {"UI/Bag.lua", "UI.Bag"}) EXPECT_EQ(Resourcer::GetLua("", name), "return 1");
}

TEST_F(ResourcerWithoutBundlesTest, AMissingScriptBundleIsReported) {
    // No package was made at all, so the lookup must end in an empty result and a report, not in
    // an exception.
    EXPECT_EQ(Resourcer::GetLua("", "Main.lua"), std::nullopt);
    EXPECT_THAT(TakeErrors(), Contains("Preload. Don't load bundle of lua !"));
}

}  // namespace
}  // namespace orvane::test
