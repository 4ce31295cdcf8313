/*
 * Exercises the file, compression and hashing tools as scripts see them, mostly by asserts inside
 * a Lua chunk, where the first one that fails ends the chunk with an error. Two kinds of failure
 * are kept apart: an absent argument gives a plain result and at most a logged line, while other
 * failures raise a script error.
 */
#include "support/Archives.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using FileBindingsTest = ScriptTest;

TEST_F(FileBindingsTest, ScriptsWriteListAndCompressFiles) {
    // The script joins names straight onto this, so it has to end in a slash.
    SetGlobal("root", Scratch().native() + "/");
    // "é" is two bytes in UTF-8, so with the two appended ones the length is 4. Compressing does
    // not call the progress function; only SetProgressPercent does, and 5 - 2 gives 3. The root
    // itself holds nothing but folders, hence no paths from TopFolder, and the found texts follow
    // the order of the folders asked for, "b" before "a".
    Run(R"lua(
        assert(FileTool.WriteAllText(root .. "a/one.txt", "é", false, FileTool.utf8))
        assert(FileTool.WriteBytesToFile(root .. "a/one.txt", "\0\255", true))
        assert(FileTool.ReadBytesFromFile(root .. "a/one.txt") == "é\0\255")
        assert(FileTool.ReadAllText(root .. "missing") == nil)
        assert(FileTool.GetFileContent("file://" .. root .. "a/one.txt", "default") == "é\0\255")
        assert(FileTool.GetFileContent("file://" .. root .. "missing", "default") == "default")
        assert(FileTool.GetFileContent("file://" .. root .. "missing") == nil)

        local info = FileTool.GetFileInfo(root .. "a/one.txt")
        assert(info.exists and info.length == 4 and info.name == "one.txt" and info.fullName == root .. "a/one.txt")

        local heard
        local progress = CodeProgress(function(size, done) heard = size - done end)
        FileTool.Compress(root .. "a/one.txt", root .. "b/packed", progress)
        FileTool.DeCompressedBytesAndSave(root .. "b/packed", root .. "b/two.txt")
        assert(heard == nil)
        progress:SetProgressPercent(5, 2)
        assert(heard == 3)

        assert(#FileTool.GetAllFilePaths(root, "*", SearchScope.TopFolder) == 0)
        local texts = FileTool.GetAllFilePaths({root .. "b", root .. "a"}, "*.txt", SearchScope.AllFolders)
        assert(#texts == 2 and texts[1] == root .. "b/two.txt")
        assert(EncryptUtil.md5file(texts[1]) == EncryptUtil.md5("é\0\255"))
    )lua");
}

TEST_F(FileBindingsTest, AbsentArgumentsAreLinesAndOtherFailuresAreErrors) {
    // With a nil source Copy and Move answer true, although nothing is done, whereas the two
    // writes answer false.
    Run(R"lua(
        assert(FileTool.WriteAllText(nil, "text") == false)
        assert(FileTool.WriteBytesToFile("never", nil) == false)
        assert(not FileTool.IsExistFile(nil) and not EncryptUtil.IsNumeric(nil))
        assert(FileTool.DeleteDirectory(nil, true) == false)
        assert(FileTool.Copy(nil, "never", true) and FileTool.Move(nil, "never"))
        assert(FileTool.GetFileContent(nil, "default") == "default")
        local none = FileTool.GetAllFilePaths(nil, "*", SearchScope.AllFolders)
        assert(type(none) == "table" and #none == 0)
    )lua");
    // Only the two writes log their absent argument. The other calls stay silent.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("FileTool.WriteAllText(),args Error", "FileTool.writeBytesToFile(),args Error"));
    EXPECT_THAT(ErrorOf("FileTool.CopyFolderTo('', '')"), HasSubstr("FileTool.CopyFolderTo"));
    EXPECT_THAT(ErrorOf("EncryptUtil.Encrypt('text', 'short key')"), HasSubstr("16, 24 or 32"));
    // This device never ends, so hashing has to give up with an error instead of reading on.
    EXPECT_THAT(ErrorOf("EncryptUtil.md5file('/dev/zero')"), HasSubstr("md5file() fail, error:"));
}

}  // namespace
}  // namespace orvane::test
