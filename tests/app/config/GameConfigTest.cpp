/*
 * Builds GameConfig components from JSON templates and checks which values take effect, and where.
 * A configuration's fields spread into the row chosen by its tag, into AssetConst, the logger and
 * the frame rate, while values in Settings take the place of the rows' addresses. The one in force
 * is reached through GameConfig::instance(), from C++ as well as from scripts. A test that depends
 * on Settings or on the script-side key sets them before it creates the configuration.
 */
#include "app/config/GameConfig.h"
#include "assets/AssetConst.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "io/ciphers/XXTea.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using engine::Settings;

class GameConfigTest : public ScriptTest {
protected:
    /// Makes a configuration with these editor-set fields; none when it has destroyed itself.
    static GameConfig* Create(const std::string& fields) {
        // The fields are pasted into the component's JSON object after a comma, so they must be
        // one or more complete "key": value pairs without a trailing comma.
        const std::string json = R"({"name": "Root", "components": [{"type": "GameConfig", )" + fields + "}]}";
        const auto prefab = engine::AssetKind::Read({"Root.template", json, engine::Resources::Source()});
        return engine::Template::RootOf(prefab)->Clone()->Get<GameConfig>();
    }
};

TEST_F(GameConfigTest, TheTagChoosesItsRowWhereverItStands) {
    Create(R"("platformTag": 4)");
    Run(R"(config = GameConfig.instance
           assert(config.platformData == PlatformDataAll.all[4] and config.platformTagValue == PlatformDataEnum.Government)
           assert(config.platformData.channelId == 84002002 and config.platformData.language == 143)
           assert(config.strPlatformId == 'OVERSEA' and config.platformId == 7 and config.useSdk)
           assert(config.webUrl:find('^https://.*%.invalid/Government/$'))
           config.platformData = PlatformData()
           config.platformData.host = 'http://there/')");
    EXPECT_EQ(GameConfig::instance()->loginUrl(), "http://there/user/login");
    EXPECT_EQ(engine::Platform::LocalPath(GameConfig::instance()->localAssetsPath()), App() / "streaming/");
}

TEST_F(GameConfigTest, SettingsReplaceTheAddressesOfEveryEdition) {
    Settings::Set("updateUrl", "/host");
    Settings::Set("hostUrl", "http://127.0.0.1:1/");
    Settings::Set("gamePort", "9000");
    for (const auto& row : PlatformDataAll::all()) {
        // The setting was given as "/host", so the closing slash is added on the way; hostUrl
        // already ends in one and stays as it is.
        EXPECT_THAT((std::array{row->webUrl, row->versionUrl, row->webUrlR, row->versionUrlR}),
                    testing::Each("/host/"));
        EXPECT_EQ(row->host, "http://127.0.0.1:1/");
        EXPECT_EQ(row->port, 9000);
    }
}

TEST_F(GameConfigTest, ASecondOneAppliesItsValuesAndThenGoes) {
    GameConfig* first = Create(R"("xxTeaKeyStr": "Zmlyc3Q=", "useLight": true, "csVersion": 1)");
    EXPECT_EQ(AssetConst::XXTeaKeyStr(), "Zmlyc3Q=");
    // The template asks for useLight and csVersion 1, yet neither holds: these two fields keep
    // false and 27 whatever the template says.
    EXPECT_TRUE(!first->useLight && first->csVersion == 27);

    // Create returns null because the second configuration has removed itself, but only after
    // handing its values on. The instance stays the first one.
    EXPECT_EQ(Create(R"("logLevel": "ERROR", "frameRate": 45, "uasAppSplit": true, "useXXtea": true)"), nullptr);
    EXPECT_EQ(GameConfig::instance().Get(), first);
    EXPECT_EQ(Logger::level(), Logger::LogLevel::ERROR);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 45);
    EXPECT_TRUE(AssetConst::appSplit && AssetConst::IOS_Assets_UseXXtea && !AssetConst::IOS_Assets_ChangeName);
    // The second configuration names no key, and still the first one's is replaced: a field left
    // out is applied with its default, just like one that was set.
    EXPECT_EQ(AssetConst::XXTeaKeyStr(), "kbtrmw==");
}

TEST_F(GameConfigTest, StoredAddressesAreDecipheredWithoutLoggingTheKey) {
    Run("PlatformData.urlOrIpKey = 'sesame'");
    // Two stored forms have to work: the cipher text behind the key and "###", and the cipher text
    // alone, for which the key comes from urlOrIpKey.
    Settings::Set("hostUrl", "sesame###" + XXTea::Encrypt("http://game/", "sesame"));
    Settings::Set("updateUrl", XXTea::Encrypt("http://packs/", "sesame"));
    Create(R"("platformTag": 0)");
    // After a second configuration with the same tag the addresses must still read as plain text,
    // so going over them again may not garble them.
    Create(R"("platformTag": 0)");

    EXPECT_EQ(GameConfig::instance()->host(), "http://game/");
    EXPECT_EQ(GameConfig::instance()->platformData()->versionUrlR, "http://packs/");
    EXPECT_THAT(TakeLines(),
                AllOf(Contains("urlOrIpKey = ****** IsNullOrEmpty = False"), Not(Contains(HasSubstr("sesame")))));
}

TEST_F(GameConfigTest, CameraDataSetsTheFieldsThatItHasPartsFor) {
    GameConfig& config = *Create(R"("cameraDistance": 7)");
    config.SetCameraData("");
    EXPECT_EQ(config.cameraLensRotation, -45);
    // Parts are split at '_' and fill rotation, angle, vertical offset and distance in that order.
    // "word" is no number and reads as 0, and the missing fourth part leaves the distance at the
    // template's 7.
    config.SetCameraData("12.5_word_3");
    EXPECT_THAT(
        (std::array{config.cameraLensRotation, config.cameraAngle, config.cameraOffsetY, config.cameraDistance}),
        ElementsAre(12.5F, 0, 3, 7));
    // With five parts the fourth sets the distance to 4 and the fifth is ignored.
    config.SetCameraData("1_2_3_4_5");
    EXPECT_EQ(config.cameraDistance, 4);
}

TEST_F(GameConfigTest, TheLanguageSwitchIsStoredButAlwaysReadsAsChinese) {
    Create(R"("useLog": false)");
    Run("config = GameConfig.instance  config.useChineseAsset = false  config:SetLuaLog(false)");
    // False is stored as -1, although the property reads as true afterwards. The log switch
    // behaves alike: it reads true after both the template and SetLuaLog said false.
    EXPECT_EQ(engine::Preferences::GetInt("useChineseAsset"), -1);
    EXPECT_TRUE(Eval<bool>("config.useChineseAsset and config.useLog"));
}

}  // namespace
}  // namespace orvane::test
