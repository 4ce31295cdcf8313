/*
 * Exercises file operations inside a scratch folder and downloads from a local web server. A
 * typical test lays out files from a map, calls the tool, and compares the whole folder with an
 * expected map, so a file left over fails as surely as a missing one. Return values, error lines
 * and exceptions are checked separately, because the operations differ in how they report failure.
 */
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"
#include "io/FileTool.h"
#include "io/Paths.h"
#include "support/Archives.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

namespace orvane::test {
namespace {

using namespace std::string_literals;

class FileToolTest : public EngineTest {
protected:
    std::string At(std::string_view name) const { return Scratch() / name; }
    void Given(const FileMap& files) const { WriteFiles(Scratch(), files); }
    // Folders have no entries of their own here, so tests about them ask IsExistDirectory.
    FileMap Files() const { return ReadFiles(Scratch()); }
};

TEST_F(FileToolTest, WritesAppendsAndReadsWholeFiles) {
    EXPECT_TRUE(FileTool::WriteBytesToFile(At("a/b"), "a longer one"));
    // The shorter content must replace the longer one completely, and the s suffix keeps the zero
    // byte in the string.
    EXPECT_TRUE(FileTool::WriteBytesToFile(At("a/b"), "x\0"s));
    EXPECT_TRUE(FileTool::WriteAllText(At("a/b"), "y", true));
    // Appending nothing still creates the file and its folder.
    EXPECT_TRUE(FileTool::WriteBytesToFile(At("c/d"), "", true));
    EXPECT_EQ(Files(), (FileMap{{"a/b", "x\0y"s}, {"c/d", ""}}));
    EXPECT_EQ(FileTool::ReadBytesFromFile(At("a/b")), "x\0y"s);
    EXPECT_EQ(FileTool::GetFileSize(At("a/b")), 3);

    EXPECT_EQ(FileTool::ReadAllText(At("missing")), std::nullopt);
    EXPECT_EQ(FileTool::GetFileSize(At("missing")), 0);
}

TEST_F(FileToolTest, BadArgumentsWriteALineAndOnlySomeStopThere) {
    EXPECT_FALSE(FileTool::WriteBytesToFile(At("none"), std::nullopt));
    // An empty text is reported as a bad argument and yet written; an empty path stops the call.
    EXPECT_TRUE(FileTool::WriteAllText(At("empty"), ""));
    EXPECT_FALSE(FileTool::WriteAllText("", "text"));
    EXPECT_FALSE(FileTool::ReadAllText(""));
    EXPECT_FALSE(FileTool::ReadBytesFromFile(""));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("FileTool.writeBytesToFile(),args Error", "FileTool.WriteAllText(),args Error",
                            "FileTool.WriteAllText(),args Error", "FileTool.readAllText(),args Error",
                            "FileTool.readBytesFromFile(),args Error"));
    EXPECT_EQ(Files(), (FileMap{{"empty", ""}}));
}

TEST_F(FileToolTest, AFailedWriteIsALineExceptForTexts) {
    Given({{"file", "kept"}});
    // A plain file stands where a folder would be needed, so the write cannot succeed.
    EXPECT_FALSE(FileTool::WriteAllText(At("file/below"), "x"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(FileTool::WriteBytesToFile(At("file/below"), "x"));
    // Cut at the zero byte, this name would mean the existing file. It has to be refused whole,
    // and the deletion below must likewise spare that file.
    EXPECT_FALSE(FileTool::WriteBytesToFile(At("file") + "\0.txt"s, "x"));
    EXPECT_EQ(TakeErrors().size(), 2U);
    FileTool::DeleteFile(At("file") + "\0.txt"s);
    EXPECT_EQ(Files(), (FileMap{{"file", "kept"}}));
}

TEST_F(FileToolTest, AByteOrderMarkChoosesTheEncoding) {
    // The little-endian mark of UTF-32 begins with the one of UTF-16, so the longer mark has to be
    // recognised first.
    for (const char* hex : {"efbbbf41f09f9880", "fffe41003dd800de", "feff0041d83dde00", "fffe00004100000000f60100",
                            "0000feff000000410001f600"}) {
        Given({{"text", *engine::FromHex(hex)}});
        EXPECT_EQ(FileTool::ReadAllText(At("text")), "A😀") << hex;
    }
    // Whatever cannot be decoded becomes U+FFFD and reading goes on, so the A in between survives.
    Given({{"text", *engine::FromHex("fffe3dd8410041")}});
    EXPECT_EQ(FileTool::ReadAllText(At("text")), "\uFFFDA\uFFFD");
}

TEST_F(FileToolTest, CreateDirectoryMakesOnlyTheFolderPart) {
    // Without a closing slash the last part counts as a file name, so only x/y is made.
    EXPECT_EQ(FileTool::CreateDirectory(At("x/y/z"))->name, "y");
    EXPECT_FALSE(FileTool::IsExistDirectory(At("x/y/z")));
    // Nothing is left to create this time, and the result is empty.
    EXPECT_FALSE(FileTool::CreateDirectory(At("x/y/z")));
    EXPECT_EQ(FileTool::CreateDirectory(At("x/y/z/"))->name, "z");
}

TEST_F(FileToolTest, DeletesFoldersAsFarAsAsked) {
    Given({{"d/top", ""}, {"d/sub/inner", ""}});
    FileTool::CreateDirectory(At("d/empty/nested/"));
    FileTool::DeleteEmptyFolder(At("d"));
    EXPECT_FALSE(FileTool::IsExistDirectory(At("d/empty")));

    // Without recursion the call fails on the subfolder, but by then the file directly inside is
    // already gone.
    EXPECT_FALSE(FileTool::DeleteDirectory(At("d"), false));
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Files(), (FileMap{{"d/sub/inner", ""}}));
    EXPECT_TRUE(FileTool::DeleteDirectory(At("d"), true));
    EXPECT_FALSE(FileTool::DeleteDirectory(At("d"), true));
    EXPECT_ANY_THROW(FileTool::DeleteEmptyFolder(At("d")));
}

TEST_F(FileToolTest, ListsByPatternInPatternOrder) {
    Given({{"d/a.txt", ""}, {"d/b.lua", ""}, {"d/s/c.lua", ""}});
    const auto list = [&](std::string_view path, std::string_view pattern, SearchScope scope) {
        return FileTool::GetAllFilePaths(At(path), pattern, scope);
    };
    // Results follow the order of the patterns, and a file that matches two of them is listed
    // twice.
    EXPECT_THAT(list("d", "*.lua|*.txt|b*", SearchScope::AllFolders),
                ElementsAre(At("d/b.lua"), At("d/s/c.lua"), At("d/a.txt"), At("d/b.lua")));
    EXPECT_THAT(list("d/", "*.lua", SearchScope::TopFolder), ElementsAre(At("d/b.lua")));
    // When the path is itself a file, the pattern is not read as a wildcard: "*.txt" finds
    // nothing, while the bare extension does.
    EXPECT_THAT(list("d/a.txt", "*.txt", SearchScope::TopFolder), IsEmpty());
    EXPECT_THAT(list("d/a.txt", ".txt", SearchScope::TopFolder), ElementsAre(At("d/a.txt")));
    EXPECT_THAT(list("missing", "*", SearchScope::AllFolders), IsEmpty());
}

TEST_F(FileToolTest, PatternsKnowOnlyStarAndQuestionMark) {
    // A question mark stands for a whole character, not a byte, brackets are literal, and "*.*"
    // also matches a name without a dot.
    for (const auto& [name, pattern] : {std::pair("a.b.c", "*.c"), {"é1", "?1"}, {"[a]", "[a]"}, {"plain", "*.*"}}) {
        EXPECT_TRUE(MatchesPattern(name, pattern)) << pattern;
    }
    for (const auto& [name, pattern] : {std::pair("a.cc", "*.c"), {"a", "a?"}, {"a", "[a]"}, {"a", ""}}) {
        EXPECT_FALSE(MatchesPattern(name, pattern)) << pattern;
    }
    // Trying every way to divide the letters among the stars would practically never finish, so
    // the matcher must not backtrack that way.
    EXPECT_FALSE(MatchesPattern(std::string(200, 'a'), "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
}

TEST_F(FileToolTest, ReplaceExtRenamesOverOldFilesAndLosesNone) {
    Given({{"a.old", "1"}, {"a.new", "stale"}, {"s/b.c.old", "2"}});
    FileTool::ReplaceExt(Scratch(), "old", "new");
    // With the leading dot ignored, source and target are the same file; removing the target
    // before renaming would lose it.
    FileTool::ReplaceExt(Scratch(), "new", ".new");
    EXPECT_EQ(Files(), (FileMap{{"a.new", "1"}, {"s/b.c.new", "2"}}));
}

TEST_F(FileToolTest, CopyAndMoveReplaceOnlyWhenAllowed) {
    Given({{"a", "1"}, {"b", "2"}, {"d/f", "3"}});
    EXPECT_FALSE(FileTool::Copy(At("a"), At("b"), false));
    EXPECT_FALSE(FileTool::Move(At("a"), At("b")));
    // Copying a file onto itself is refused even when overwriting is allowed.
    EXPECT_FALSE(FileTool::Copy(At("a"), At("a"), true));
    EXPECT_EQ(TakeErrors().size(), 3U);

    // This copy comes before b is overwritten, so new/b keeps the "2".
    EXPECT_TRUE(FileTool::CopyFullPath(At("b"), At("new/b"), false));
    EXPECT_TRUE(FileTool::Copy(At("a"), At("b"), true));
    EXPECT_TRUE(FileTool::Move(At("d"), At("e")));
    // A missing source counts as success and creates nothing.
    EXPECT_TRUE(FileTool::Copy(At("missing"), At("x"), true));
    EXPECT_TRUE(FileTool::Move(At("missing"), At("x")));
    EXPECT_EQ(Files(), (FileMap{{"a", "1"}, {"b", "1"}, {"e/f", "3"}, {"new/b", "2"}}));
}

TEST_F(FileToolTest, MergesAndCopiesTreesButNeverIntoThemselves) {
    Given({{"src/f", "new"}, {"src/s/g", "g"}, {"dst/f", "old"}, {"dst/f.bak", "older"}});
    EXPECT_ANY_THROW(FileTool::CopyFolderTo(At("src"), At("dst")));
    EXPECT_ANY_THROW(FileTool::CopyFolderTo(At("src"), At("src/s/copy")));
    EXPECT_ANY_THROW(FileTool::MoveFolderTo(At("src"), At("src/")));

    // The copy has to come first, because the move takes src away.
    FileTool::CopyFolderTo(At("src"), At("src2"));
    FileTool::MoveFolderTo(At("src"), At("dst"));
    EXPECT_FALSE(FileTool::IsExistDirectory(At("src")));
    EXPECT_EQ(
        Files(),
        (FileMap{{"dst/f", "new"}, {"dst/f.bak", "old"}, {"dst/s/g", "g"}, {"src2/f", "new"}, {"src2/s/g", "g"}}));
}

TEST_F(FileToolTest, OnlyCompressionMakesItsFolder) {
    Given({{"plain", "some text"}});
    FileTool::Compress(At("plain"), At("packed/file"));
    // Unpacking does not create the target's folder, whereas packing has just made its own.
    EXPECT_ANY_THROW(FileTool::DeCompressedBytesAndSave(At("packed/file"), At("missing/out")));
    FileTool::DeCompressedBytesAndSave(At("packed/file"), At("out"));
    EXPECT_EQ(Files().at("out"), "some text");
}

class FileToolThreads : public EngineTest {
protected:
    WebServer server_;
};

TEST_F(FileToolThreads, GetFileContentAnswersTheDefaultOnceASlowHostPassesTheDeadline) {
    engine::Settings::Set("downloadDeadline", "1");
    // Half a minute at either pace, should nothing end them sooner: a host that drips, and a weak link that keeps well
    // above the floor of a text's rate.
    server_.Put("drip.txt", std::string(120, 'x'));
    server_.Misbehave("drip", {.bytesPerSecond = 4});
    server_.Put("weak.txt", std::string(450'000, 'x'));
    server_.Misbehave("weak", {.bytesPerSecond = 15'000});

    for (const char* name : {"drip.txt", "weak.txt"}) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(FileTool::GetFileContent(server_.Address(name), "default"), "default") << name;
        // Fifteen seconds is half of what either full transfer needs, so staying below it shows
        // that the download was cut short.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(15)) << name;
    }
    // A prompt answer under the same deadline still returns its content, so the default is not
    // simply given to everyone.
    EXPECT_EQ(FileTool::GetFileContent(server_.Put("list.txt", "a,b"), "default"), "a,b");
}

}  // namespace
}  // namespace orvane::test
