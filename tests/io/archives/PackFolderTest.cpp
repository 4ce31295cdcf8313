/*
 * Checks the pack format byte by byte and takes folders through PackFolder's packing and unpacking
 * variants. Input, pack and output lie in separate folders, so a listing of the pack's folder
 * shows a leftover temporary file, and ReadFiles on the output gives exactly what was unpacked.
 * Tests that pass report find the progress calls in reports.
 */
#include "engine/core/Files.h"
#include "engine/core/values/Text.h"
#include "io/archives/PackFolder.h"
#include "io/codecs/LZ4Helper.h"
#include "support/Archives.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using engine::ReadFile;
using testing::Pair;

class PackFolderTest : public EngineTest {
protected:
    static std::string Lz4(std::string_view bytes) { return LZ4Helper::Compress(bytes); }

    const std::filesystem::path in = Scratch() / "in";
    const std::filesystem::path pack = Scratch() / "packs/pack";
    const std::filesystem::path out = Scratch() / "out";
    std::vector<std::pair<int, int>> reports;
    const PackFolder::Progress report = [this](int done, int total) { reports.emplace_back(done, total); };
};

TEST_F(PackFolderTest, WritesTheKnownBytes) {
    WriteFiles(in, {{"a.txt", "abc"}, {"a.txt.meta", "left out"}, {"sub/b.bin", ""}});
    EXPECT_EQ(PackFolder::Pack(in, pack, std::vector<std::string>{".meta"}, nullptr), 34);
    // A zero byte as nothing is compressed, the count 2, then for each entry the path length, the
    // path with a leading slash, the content length and the content. That makes 5 + (1+6+4+3) +
    // (1+10+4+0) = 34 bytes.
    EXPECT_EQ(engine::ToHex(ReadFile(pack)), "0002000000062f612e747874030000006162630a2f7375622f622e62696e00000000");
}

TEST_F(PackFolderTest, WritesNoPackOfNothing) {
    WriteFiles(in, {{"a.meta", ""}});
    EXPECT_ANY_THROW(PackFolder::Pack2(in, pack, std::nullopt, nullptr));
    EXPECT_EQ(PackFolder::Pack3(in, pack, std::vector<std::string>{".meta"}, nullptr), 0);
    EXPECT_TRUE(is_empty(pack.parent_path()));
}

TEST_F(PackFolderTest, ReportsTheBytesBeforeEachEntryAndKeepsOldFiles) {
    WriteFiles(in, {{"a", "1"}, {"b", "22"}, {"c", "333"}});
    WriteFiles(out, {{"b", "kept"}});
    const int total = PackFolder::Pack(in, pack, std::nullopt, nullptr);
    std::vector<std::string> paths;
    PackFolder::Unpack(pack, out, report, LZ4Helper::DeCompressInto, &paths, false, true);
    // Each entry takes 7 bytes besides its content, so the pack has 5 + 3 * 7 + 6 = 32 bytes. The
    // reports are 0, 1, 3 and 32, content bytes measured against the pack's size.
    EXPECT_THAT(reports, ElementsAre(Pair(0, total), Pair(1, total), Pair(3, total), Pair(total, total)));
    EXPECT_THAT(paths, ElementsAre("/a", "/b", "/c"));
    EXPECT_EQ(ReadFiles(out), (FileMap{{"a", "1"}, {"b", "kept"}, {"c", "333"}}));

    // Stored entries need no decompressor, and with overwriting on, the kept "b" is replaced.
    PackFolder::Unpack(pack, out, nullptr, nullptr, nullptr, true, false);
    EXPECT_EQ(ReadFiles(out), ReadFiles(in));
}

TEST_F(PackFolderTest, EveryVariantRestoresCompressedEntriesOfAnySize) {
    const FileMap files{{"empty", ""},
                        {"large", std::string(6'000'000, 'z')},
                        {std::string(200, 'n'), "a path of two length bytes"},
                        {in.relative_path() / "again", "the folder's own path inside it"}};
    WriteFiles(in, files);

    PackFolder::Pack(in, pack, std::nullopt, Lz4);
    PackFolder::Unpack(pack, out / "1", nullptr, LZ4Helper::DeCompressInto, nullptr, true, false);
    // Unpack2 hands over the stored bytes and the target but no plain size, hence the 0, with
    // which LZ4Helper accepts any size.
    const auto write = [](std::string_view stored, const std::filesystem::path& target) {
        engine::ReplaceFile(target, LZ4Helper::DeCompress(stored, 0));
    };
    PackFolder::Unpack2(pack, out / "2", nullptr, write, nullptr, true);
    EXPECT_THAT(TakeLines(), Contains("Unpack2 max file=/large,extra size=6000000"));
    PackFolder::Pack3(in, pack, std::nullopt, Lz4);
    PackFolder::Unpack3(pack, out / "3", nullptr, LZ4Helper::DeCompressInto, nullptr, true, false);

    for (const char* variant : {"1", "2", "3"}) EXPECT_TRUE(ReadFiles(out / variant) == files) << variant;
    EXPECT_THAT(engine::ListFiles(pack.parent_path()), ElementsAre("pack"));
}

TEST_F(PackFolderTest, BackslashesSeparateFolders) {
    // Here the backslash is part of a single file name; after the round trip it has become a
    // folder a with a file b.
    WriteFiles(in, {{"a\\b", "x"}});
    PackFolder::Pack(in, pack, std::nullopt, nullptr);
    PackFolder::Unpack(pack, out, nullptr, nullptr, nullptr, true, false);
    EXPECT_EQ(ReadFiles(out), (FileMap{{"a/b", "x"}}));
}

}  // namespace
}  // namespace orvane::test
