/*
 * Checks what reaches the disk and what comes back from it: preferences across two runs, settings
 * read from JSON, and the rules for file names and replaced files. A test puts bytes into the
 * fixture's folders, calls the engine, then compares values, files and logged errors.
 */
#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;
using namespace std::string_literals;

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, WhatOneRunSavesOnPauseTheNextReadsBack) {
    // The s suffix keeps the zero byte, where a plain C string would end.
    const std::string bytes = "a\xFF\0b \xEF\x9C\x80 你"s;
    // The block runs in a child process, whose memory is gone when the parent reads, so the values
    // can come from the file alone. _Exit skips destructors and exit handlers, which leaves the
    // pause as the one moment to save.
    EXPECT_EXIT(
        {
            Preferences::SetInt("level", -3);
            Preferences::SetFloat("zoom", 2);
            Preferences::SetFloat("limit", INFINITY);
            Preferences::SetString(bytes, bytes);
            Application::SetPaused(true);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");

    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("zoom"), 2);
    // A float is not read as an int, even when it is whole, so the default comes back.
    EXPECT_EQ(Preferences::GetInt("zoom", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("limit"), INFINITY);
    EXPECT_EQ(Preferences::GetString(bytes), bytes);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideNotOverwritten) {
    // The text breaks off within its second name. Even level, which is complete, must not be taken
    // from it.
    ReplaceFile(DataFolder() / "prefs.json", R"({"level": 3, "na)");
    EXPECT_FALSE(Preferences::Has("level"));
    Preferences::SetInt("fresh", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json is damaged")));
    EXPECT_EQ(ReadFile(DataFolder() / "prefs.json.damaged"), R"({"level": 3, "na)");
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
    // A folder in the partial file's place makes the save fail. The second Save follows no new
    // SetInt, so a failed one must leave the change pending.
    std::filesystem::create_directory(DataFolder() / "prefs.json.partial");
    Preferences::SetInt("level", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
    std::filesystem::remove(DataFolder() / "prefs.json.partial");
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(ReadFile(DataFolder() / "prefs.json"), HasSubstr("level"));
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, AFaultIsNamedWithoutShowingTheValue) {
    ReplaceFile(Scratch() / "settings.json", R"({"modulus": 2147483647, "fast": true, "secret": "hunter2"})");
    Settings::Load(Scratch() / "settings.json");
    EXPECT_EQ(Settings::Integer("modulus", 0), 2147483647);
    EXPECT_TRUE(Settings::Flag("fast", false));
    EXPECT_THAT([] { Settings::Integer("secret", 0); },
                ThrowsMessage<std::invalid_argument>("the setting secret must be a whole number"));

    // The text ends inside the secret, so a parser message that quoted its input would show it.
    ReplaceFile(Scratch() / "settings.json", R"({"secret": "hunter2)");
    EXPECT_THAT([&] { Settings::Load(Scratch() / "settings.json"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("hunter2")))));
}

using FilesTest = EngineTest;

TEST_F(FilesTest, NoNameLeadsOutOfItsFolder) {
    EXPECT_EQ(JoinInside("/cache", "gui\\a..b/c"), "/cache/gui/a..b/c");
    // Backslashes separate folders too, so they can climb out as slashes do; dots within a name,
    // as in a..b above, are allowed.
    for (const std::string& name : {""s, "/etc/x"s, "\\x"s, ".."s, "a/../../x"s, "a\\..\\..\\x"s, "C:/x"s, "a\0b"s}) {
        EXPECT_THROW(JoinInside("/cache", name), FileError) << name;
    }
    EXPECT_EQ(Platform::DevicePath("/sdcard/../../x"), DataFolder() / "x");
    EXPECT_EQ(Platform::LocalPath("jar:file://" + App().string() + "!/assets/and/a"), App() / "streaming/and/a");
}

TEST_F(FilesTest, AnAbandonedReplacementLeavesTheOldFileAndNothingElse) {
    ReplaceFile(Scratch() / "new/folder/file", "old");
    // The temporary dies at the end of this line, half written, and must take its working file
    // along.
    FileReplacement(Scratch() / "new/folder/file").Write("half");
    EXPECT_THAT(ListFiles(Scratch()), ElementsAre("new/folder/file"));
    EXPECT_EQ(ReadFile(Scratch() / "new/folder/file"), "old");
}

}  // namespace
}  // namespace orvane::test
