/*
 * Checks the version file's text format by parsing short texts and comparing the fields, answers
 * and rewritten text. Files derived from an old one are counted from that untouched original, and
 * TakeErrors yields the logged lines for repeats that are refused without an exception. The last
 * tests read the host's answer, store list and review list in the same way, without the engine
 * fixture.
 */
#include "support/EngineTest.h"
#include "update/downloads/HostFiles.h"
#include "update/versions/VersionData.h"
#include "update/versions/VersionFileInfo.h"

namespace orvane::test {
namespace {

using VersionDataTest = EngineTest;

VersionData Parsed(std::string_view text) {
    VersionData data;
    data.SetData(text);
    return data;
}

TEST_F(VersionDataTest, SkipsPatchesThatNeedNoDownload) {
    // 10 has no size and 12 has size 0, so the walk from 9 goes to 11, 13, then -1. The sum 500 +
    // 2147483647 = 2147484147 is past the signed 32-bit range and needs a wider type.
    const VersionData data = Parsed("default; +3 ;1.2;10,11=500,12=0,13=2147483647;1.2.13;ignored\n");

    EXPECT_EQ(data.appVersion, 3);
    EXPECT_EQ(data.updateVersion, 13);
    EXPECT_EQ(data.GetNextVersion(9), 11);
    EXPECT_EQ(data.GetNextVersion(11), 13);
    EXPECT_EQ(data.GetNextVersion(13), -1);
    EXPECT_EQ(data.GetUpdateVersionSize(9), 2147484147);
    EXPECT_EQ(data.GetVersionSize(14), 0);
    EXPECT_EQ(data.GetData(), "default;3;1.2;10=0,11=500,12=0,13=2147483647;1.2.13;");
}

TEST_F(VersionDataTest, KeepsTheFilesOrderAndTheFirstOfARepeat) {
    const VersionData data = Parsed("p;1;1;9=1,5=10,7=1,5=20;1");

    EXPECT_THAT(TakeErrors(), ElementsAre("versionNumver exist:5"));
    EXPECT_EQ(data.GetVersionSize(5), 10);
    // 9 follows 4 although 5 is nearer, because the search keeps the file's order. The maximum is
    // likewise the last entry kept, 7.
    EXPECT_EQ(data.GetNextVersion(4), 9);
    EXPECT_EQ(data.GetMaxVersion(), 7);
    EXPECT_EQ(data.updateVersion, 5);
}

TEST_F(VersionDataTest, RefusesMalformedFiles) {
    for (const char* text : {"", "<html>", "p;1;1.0;1", "p;x;1.0;1;1", "p;1;1.0;;1", "p;1;1.0;1,;1", "p;1;1.0;1=;1",
                             "p;1;1.0;1=4294967296;1", "p;1;1.0;1=0,2=5,3=-10;1"}) {
        EXPECT_THROW(Parsed(text), engine::ContentError) << text;
    }
}

TEST_F(VersionDataTest, DerivesTheNextFileFromTheLast) {
    const VersionData old = Parsed("default;3;1.9;4=0,5=70;1.9.9;");
    VersionData next = old.Clone();

    next.UpdateVersion(old, false, false);
    next.AddVersionSize(next.updateVersion, 80);
    EXPECT_EQ(next.GetData(), "default;3;1.9;4=0,5=70,6=80;1.9.10;");

    // This yields 6 again, not 7, because it counts from old.
    next.UpdateVersion(old, true, false);
    next.ChangeUpdateShowVersion(old, true);
    next.ChangeAppVersion(old);
    next.UpdateAppShowVersion(old);
    EXPECT_EQ(next.GetData(), "default;4;1.10;6;1.10.0;");

    // Reverting brings back the numbers but not the sizes 4=0,5=70.
    next.RevertUpdateVersion(old);
    next.RevertAppVersion(old);
    next.RevertAppShowVersion(old);
    EXPECT_EQ(next.GetData(), "default;3;1.9;5;1.9.9;");

    next.InitVersion();
    EXPECT_EQ(next.GetData(), "default;1;1.0;1;1.1.0;");
    EXPECT_THROW(next.ChangeUpdateShowVersion(Parsed("p;1;1;1;7"), true), engine::ContentError);
}

TEST_F(VersionDataTest, FileInfoKeepsTheFirstDigestOfAPath) {
    VersionFileInfo info;
    info.AddItem("a", "1");
    info.AddItem("a", "2");

    EXPECT_THAT(TakeErrors(), ElementsAre("path exist:a"));
    EXPECT_EQ(info.GetVersionSize("a"), "1");
    EXPECT_EQ(info.GetVersionSize("b"), std::nullopt);
}

TEST(HostFilesTest, TheScriptTextHidesAnyMarkInIt) {
    const host::VersionAnswer answer("p;1;1;1;1;#a@b@c#d");
    EXPECT_EQ(answer.text, "p;1;1;1;1;");
    EXPECT_EQ(answer.scriptText, "a@b@c#d");
    EXPECT_FALSE(answer.IsRedirect());
}

TEST(HostFilesTest, TheStoreLinkIsThatOfTheWholeChannelId) {
    // 999990 begins with the id sought and stands first, so matching by prefix would answer wrong.
    // The link keeps the = sign inside it.
    const std::string_view list = "999990=wrong\r\n99999=https://store.invalid/?id=7\r\n99999=later";
    EXPECT_EQ(host::StoreLink(list, "99999"), "https://store.invalid/?id=7");
    EXPECT_EQ(host::StoreLink(list, "9999"), std::nullopt);
}

TEST(HostFilesTest, OnlyAnExactItemIsUnderReview) {
    EXPECT_TRUE(host::IsUnderReview("1.0,1.1", "1.1"));
    // Items aren't trimmed: 1.10 is longer, and the other two carry a blank or a line break.
    EXPECT_FALSE(host::IsUnderReview("1.10, 1.1,1.1\n", "1.1"));
}

}  // namespace
}  // namespace orvane::test
