/*
 * Checks how user settings pass between memory and a small length-prefixed file, and how script
 * preferences reach theirs. UserConfig keeps its pairs in memory, SetConfig changes them there and
 * Save writes those that the format can express. The tests that read a file put it in place before
 * they first call GetInstance, so that it is there to be loaded. Errors are expected as log lines,
 * not as exceptions.
 */
#include "app/config/UserConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace std::string_literals;
using testing::Pair;

class UserConfigTest : public ScriptTest {
protected:
    std::filesystem::path File() const { return DataFolder() / "User/user_config.bytes"; }
    // The file starts with the text's length in bytes as four bytes, lowest first, so "a:1"
    // becomes 03 00 00 00 followed by the text. Only the lowest byte is filled in here, which
    // limits the text to 255 bytes. The s suffix is needed to keep the zero bytes in the literal.
    static std::string Record(const std::string& text) { return static_cast<char>(text.size()) + "\0\0\0"s + text; }
};

TEST_F(UserConfigTest, ASettingIsSplitAtItsFirstColonAndItsFirstOccurrenceWins) {
    // "b:12:30" keeps its second colon in the value, "stray" has no colon and is dropped, the
    // later "a:3" loses to "a:1", and "c:" gives an empty value. "left over" lies beyond the
    // stated length and is not read.
    engine::ReplaceFile(File(), Record("a:1,b:12:30,stray,a:3,c:") + "left over");
    EXPECT_THAT(UserConfig::GetInstance().configDic(), ElementsAre(Pair("a", "1"), Pair("b", "12:30"), Pair("c", "")));
    EXPECT_TRUE(
        Eval<bool>("UserConfig.GetInstance():GetValue('z') == '' and UserConfig.GetInstance().configDic.a == '1'"));
}

TEST_F(UserConfigTest, WhatTheFileCannotHoldStaysInMemoryAndSpoilsNothing) {
    // A comma in a key or value, or a colon in a key, would be split wrongly on reading, so those
    // pairs are left out of the file and reported. A colon in a value, as in 12:30, does no harm.
    // Lua's pairs has no fixed order, yet the file and the errors come out sorted by key.
    Run(R"(config = UserConfig.GetInstance()
           for key, value in pairs{['a,b'] = 'x', ['k:'] = 'x', list = '1,time:2', name = 'Việt', time = '12:30'} do
               config:SetConfig(key, value)
           end
           config:Save())");
    EXPECT_EQ(engine::ReadFile(File()), Record("name:Việt,time:12:30"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a,b"), HasSubstr("k:"), HasSubstr("list")));
    EXPECT_EQ(UserConfig::GetInstance().GetValue("list"), "1,time:2");
}

TEST_F(UserConfigTest, AFailedWriteLeavesTheOldFile) {
    engine::ReplaceFile(File(), Record("a:1"));
    UserConfig::GetInstance().SetConfig("long", std::string(5000, 'x'));

    {
        // The limit of 1000 bytes is below the 5000 of the value, so the write must fail. The
        // block ends the limit before the results are checked.
        const FileSizeLimit small(1000);
        UserConfig::GetInstance().Save();
    }

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(engine::ReadFile(File()), Record("a:1"));
    // No partly written file may stay behind in the folder either.
    EXPECT_THAT(engine::ListFiles(File().parent_path()), ElementsAre("user_config.bytes"));
}

class DamagedUserConfigTest : public UserConfigTest, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedUserConfigTest, ReadsAsEmptyWithAnErrorLine) {
    engine::ReplaceFile(File(), GetParam());
    EXPECT_THAT(UserConfig::GetInstance().configDic(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

// In turn: fewer than the four length bytes, a length of 9 with three bytes following, all bits
// set (-1 if read as signed), and 2147483647, the largest signed value. The tests are named by
// index, since such bytes can't be part of a test's name.
INSTANTIATE_TEST_SUITE_P(Files, DamagedUserConfigTest,
                         testing::Values("\x03\0"s, "\x09\0\0\0a:1"s, "\xFF\xFF\xFF\xFF:"s, "\xFF\xFF\xFF\x7F:"s),
                         [](const auto& info) { return std::to_string(info.index); });

using GamePrefsTest = ScriptTest;

TEST_F(GamePrefsTest, KeysArePrefixedAndOnlySaveWrites) {
    Run(R"(GamePrefs.SetFloat('volume', 0.5) GamePrefs.SetString('name', 'Lan')
           assert(GamePrefs.GetFloat('volume') == 0.5 and GamePrefs.GetInt('level', 3) == 3 and GamePrefs.GetString('x') == ''))");
    EXPECT_EQ(engine::Preferences::GetFloat("_volume"), 0.5F);
    EXPECT_FALSE(engine::IsFile(DataFolder() / "prefs.json"));

    // DeleteKeyEx takes the key as stored: "_volume" is removed, while "name" without its
    // underscore matches nothing, so "_name" is still saved.
    Run("GamePrefs.DeleteKeyEx('_volume') GamePrefs.DeleteKeyEx('name') GamePrefs.Save()");
    EXPECT_THAT(engine::ReadFile(DataFolder() / "prefs.json"), AllOf(HasSubstr("_name"), Not(HasSubstr("volume"))));
}

}  // namespace
}  // namespace orvane::test
