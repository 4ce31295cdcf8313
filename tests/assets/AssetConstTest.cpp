/*
 * Checks the text rules behind asset names: which type a path belongs to, how pair lists and
 * version records are split and joined, which source the key comes from, and how random names are
 * drawn. The functions work on plain strings, so most cases are tables of input and result,
 * including malformed text that must throw instead of being mended. Some tests first write a
 * setting, a log level or a word file that the functions then use.
 */
#include "app/logging/Logger.h"
#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using engine::ContentError;
using testing::Pair;
using AssetConstTest = EngineTest;

TEST_F(AssetConstTest, APathIsClassedByItsFolder) {
    // The spellings "GUI" and "gui" are known, but "Gui" is not and falls to `def`. "MAINLY"
    // counts as an app source by its first letters alone, with no slash needed. The last two
    // columns are independent: "lua/lua" is an app source that may be unloaded, "shader/shader"
    // one that may not.
    const struct {
        const char* path;
        AssetType type;
        bool appSource;
        bool unloadable;
    } cases[] = {
        {"GUI/Bag", AssetType::uiModule, false, true},
        {"gui/bag", AssetType::uiModule, false, true},
        {"Gui/Bag", AssetType::def, false, true},
        {"texture_os/a", AssetType::texture_OS, false, true},
        {"shader/shader", AssetType::shader, true, false},
        {"ComAtlas/Icons", AssetType::comAtla, true, false},
        {"lua/lua", AssetType::lua, true, true},
        {"MAINLY", AssetType::def, true, true},
        {"preloadfiles", AssetType::preloadFile, false, true},
        {"", AssetType::def, false, true},
    };
    for (const auto& [path, type, appSource, unloadable] : cases) {
        EXPECT_EQ(AssetConst::GetAssetType(path), type) << path;
        EXPECT_EQ(AssetConst::IsAppSources(path), appSource) << path;
        EXPECT_EQ(AssetConst::CanUnLoadAsset(path), unloadable) << path;
    }
    // Each type's folder must lead back to that type, so a new type needs both directions.
    for (const AssetType type : AssetConst::GetAllType()) {
        EXPECT_EQ(AssetConst::GetAssetType(AssetConst::GetAssetDir(type) + "x"), type);
    }
    // "city_01_a" leads to the shared name of its group, "city_com"; a name without an underscore
    // is its own group.
    EXPECT_EQ(AssetConst::GetSceneCom(AssetConst::GetSceneGroup("city_01_a")), "city_com");
    EXPECT_EQ(AssetConst::GetSceneGroup("city"), "city");
}

TEST_F(AssetConstTest, PairListsKeepTheirOrderAndAreNotRepaired) {
    // A third field, the 9, is dropped, while a lone ":" stays as a pair of two empty texts.
    EXPECT_EQ(AssetConst::DicToVer(AssetConst::VerToDic("b:1,a:2:9,:")), "b:1,a:2,:");
    EXPECT_THAT(AssetConst::VerToDic(""), IsEmpty());
    // This variant swaps the sides, so the second part becomes the key. Two equal paths are fine
    // here, but "a:1,b:1" below repeats the key 1.
    EXPECT_THAT(AssetConst::VerToDicSpecial("gui/x:k3,gui/x:k4"),
                ElementsAre(Pair("k3", "gui/x"), Pair("k4", "gui/x")));

    Logger::SetLevel(Logger::LogLevel::DEBUG);
    for (const char* text : {"a:1,", "a", "a:1,a:2"}) EXPECT_THROW(AssetConst::VerToDic(text), ContentError) << text;
    EXPECT_THROW(AssetConst::VerToDicSpecial("a:1,b:1"), ContentError);
    // Four calls threw but two lines were logged: a repeated key is logged, a pair without its
    // colon is not.
    EXPECT_THAT(TakeLines(), ElementsAre("repeat path error : a", "repeat path error : 1"));
}

TEST_F(AssetConstTest, PreloadListAndVersionRecordReadTheirFields) {
    // The list is the second field between semicolons. The line feed is removed but the carriage
    // return stays in "b\r", and an empty name between commas is kept.
    EXPECT_THAT(AssetConst::GetComFileList("x;a,b\r\n,,c;d"), ElementsAre("a", "b\r", "", "c"));
    EXPECT_THAT(AssetConst::GetComFileList("x;"), ElementsAre(""));
    EXPECT_THAT(AssetConst::GetComFileList(";"), IsEmpty());
    EXPECT_THROW(AssetConst::GetComFileList("ab"), ContentError);

    // The record starts with an empty field, so the number is the second and the list the third.
    // An empty list still writes its semicolon and reads back as one empty name, whereas a record
    // without that semicolon throws.
    const std::string record = AssetConst::SetCurrentNumber(7) + AssetConst::SetUpdate({"gui/a", "gui/b"});
    EXPECT_EQ(record, ";7;gui/a,gui/b");
    EXPECT_EQ(AssetConst::GetCurrentNumber(record), "7");
    EXPECT_THAT(AssetConst::GetUpdate(record), ElementsAre("gui/a", "gui/b"));
    EXPECT_THAT(AssetConst::GetUpdate(";12" + AssetConst::SetUpdate({})), ElementsAre(""));
    EXPECT_THROW(AssetConst::GetUpdate(";12"), ContentError);
    EXPECT_THROW(AssetConst::GetCurrentNumber("12"), ContentError);
}

TEST_F(AssetConstTest, TheConfiguredKeyHoldsOverTheSettingUnlessItIsEmpty) {
    EXPECT_EQ(AssetConst::XXTeaKeyStr(), "kbtrmw==");
    // The setting is written once and not touched again, so the last read shows that the
    // configured key had covered it, not replaced it.
    engine::Settings::Set("xxTeaKeyStr", "c2V0");
    AssetConst::SetXXTeaKeyStr("Y29uZg==");
    EXPECT_EQ(AssetConst::XXTeaKeyStr(), "Y29uZg==");
    AssetConst::SetXXTeaKeyStr("");
    EXPECT_EQ(AssetConst::XXTeaKeyStr(), "c2V0");
}

TEST_F(AssetConstTest, RandomNamesAreShortAndLeaveOutTheLastWord) {
    EXPECT_THROW(AssetConst::GetRandomWordName(2), engine::FileError);
    // The line ends must not get into a name, or the pattern below would not match. Two long words
    // make exactly 30 letters, so a third word cannot follow them. Fifty draws give the random
    // choice room to break a rule.
    engine::ReplaceFile(App() / "Editor/ChangeClassTool/wordList.txt", "Red\r\nExtraordinarily\r\nLast\r\n");
    for (int draw = 0; draw < 50; ++draw) {
        const std::string name = AssetConst::GetRandomWordName(draw % 2 == 0 ? 3 : -1);
        EXPECT_THAT(name, testing::MatchesRegex("(Red|Extraordinarily){2,4}"));
        EXPECT_LE(name.size(), 30U);
    }
}

}  // namespace
}  // namespace orvane::test
