/*
 * Extracts ZIP, RAR, TAR and GZIP archives with RarCompress and checks the files, the progress
 * reports and the state left after a stop, a failure or a cancellation. Given puts an archive at
 * pack, and Extract runs the shared extractor, which finishes only once, into out; tests with
 * several archives make a fresh one for each. The threaded tests run extractions as Threader jobs
 * and hold them at a known point with a pipe or a sleeping callback.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Threader.h"
#include "assets/AssetConst.h"
#include "engine/core/Threads.h"
#include "io/archives/PackFolder.h"
#include "io/archives/RarCompress.h"
#include "io/codecs/GZIPHelper.h"
#include "support/Archives.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"

namespace orvane::test {
namespace {

using testing::Pair;

class RarCompressTest : public EngineTest {
protected:
    void Given(std::string_view bytes) const { engine::ReplaceFile(pack, bytes); }
    void Extract(bool overwrite = true) { extractor.DeCompress(pack, out, report, 0, overwrite); }
    int Total() const { return static_cast<int>(file_size(pack)); }

    const std::filesystem::path pack = Scratch() / "update.upk3";
    const std::filesystem::path out = AssetConst::localCacheURI();
    const FileMap three{{"a", "1"}, {"b/b", "22"}, {"c", "333"}};
    RarCompress extractor;
    std::vector<std::pair<int, int>> reports;
    RarCompress::Progress report = [this](int done, int total) { reports.emplace_back(done, total); };
};

TEST_F(RarCompressTest, ExtractsWhatOtherToolsMade) {
    const FileMap files{{"empty", ""}, {"gui/tên 名.bundle", Noise(150'000)}, {"text", std::string(100'000, 't')}};
    WriteFiles(Scratch() / "in", files);
    // The first command has zip write to a file, the second to a pipe, where it cannot go back to
    // fill in the sizes and puts them after the data. The tar commands add the pax form and a gzip
    // layer.
    for (const char* command : {"zip -qr ../p.zip . && cat ../p.zip", "zip -qr - . | cat", "tar -c .",
                                "tar -c --format=pax .", "tar -cz ."}) {
        ASSERT_TRUE(RunShell(Scratch() / "in", engine::Format("({0}) > {1}", command, pack)));
        RarCompress().DeCompress(pack, out, nullptr, 0, true);
        EXPECT_TRUE(ReadFiles(out) == files) << command;
        remove_all(out);
    }

    ASSERT_TRUE(RunShell(Scratch() / "in", engine::Format("gzip -c text > {0}", pack)));
    Extract();
    EXPECT_TRUE(ReadFiles(out) == (FileMap{{"text", files.at("text")}}));
}

TEST_F(RarCompressTest, ReportsCompressedBytesAndEqualityOnlyAtTheEnd) {
    for (const std::string& archive : {ZipOf(three, 0), RarOf(three), TarOf(three)}) {
        Given(archive);
        RarCompress().DeCompress(pack, out, report, 1, true);
        // With entries of 1, 2 and 3 stored bytes the running sums are 1, 3 and 6, and a last
        // report gives the full pack size.
        EXPECT_THAT(std::exchange(reports, {}),
                    ElementsAre(Pair(1, Total()), Pair(3, Total()), Pair(6, Total()), Pair(Total(), Total())));
        EXPECT_EQ(ReadFiles(out), three);
        remove_all(out);
    }

    Given(GZIPHelper::Compress("a stream without a name"));
    Extract();
    // The only entry already uses up the whole pack, so its report stays one byte below the total
    // and equality still marks the end.
    EXPECT_THAT(reports, ElementsAre(Pair(Total() - 1, Total()), Pair(Total(), Total())));
    EXPECT_THAT(engine::ListFiles(out), ElementsAre("update"));
}

TEST_F(RarCompressTest, KeepsOldFilesUnlessToldAndWorksOnce) {
    WriteFiles(out, {{"a", "kept"}});
    Given(RarOf(three));
    Extract(false);
    EXPECT_TRUE(extractor.isDone());
    // This call does nothing, since the extractor is done: a stays as it was, and the reports
    // remain four, one for each entry, kept or not, and one for the end.
    Extract(true);
    EXPECT_EQ(ReadFiles(out), (FileMap{{"a", "kept"}, {"b/b", "22"}, {"c", "333"}}));
    EXPECT_EQ(reports.size(), 4U);
}

TEST_F(RarCompressTest, StopEndsTheReportsButNotTheWork) {
    Given(ZipOf(three));
    int heard = 0;
    report = [&](int, int) { ++heard == 2 ? extractor.Stop() : void(); };
    Extract();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(ReadFiles(out), three);
    EXPECT_TRUE(extractor.isDone());
}

TEST_F(RarCompressTest, AFailedWriteLeavesTheOldFileAndAllowsAnotherTry) {
    const FileMap files{{"big", std::string(200'000, 'n')}};
    WriteFiles(out, {{"big", "old"}});
    Given(ZipOf(files));
    {
        // The limit makes the write of 200,000 bytes fail and is lifted at the end of the block,
        // before the next try.
        const FileSizeLimit small(100'000);
        EXPECT_THROW(Extract(), engine::FileError);
    }

    EXPECT_EQ(ReadFiles(out), (FileMap{{"big", "old"}}));
    EXPECT_EQ(RarCompress::curCompressFile(), std::nullopt);
    EXPECT_THAT(reports, IsEmpty());

    // A leftover temporary file must not get in the way; the exact match afterwards shows that it
    // is gone as well.
    WriteFiles(out, {{"big.partial", "what a kill left"}});
    Extract();
    EXPECT_TRUE(ReadFiles(out) == files);
}

using ExtractionThreads = RarCompressTest;

TEST_F(ExtractionThreads, TheMarkerNamesABundleWhileItIsWritten) {
    // A pipe in the temporary file's place holds the worker inside its write until the test reads.
    const std::filesystem::path pipe = out / "ui/login.bundle.partial";
    create_directories(pipe.parent_path());
    // Opening a pipe for writing blocks until someone opens it for reading, which the call to open
    // below does.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Given(TarOf({{"./ui/login.bundle", "bytes"}}));
    EXPECT_FALSE(RarCompress::IsFileDeCompressing("ui/login"));

    Threader::RunFunc([&] { Extract(); }, true);
    ASSERT_TRUE(RunUntil([] { return RarCompress::IsFileDeCompressing("ui/login"); }));
    EXPECT_FALSE(RarCompress::IsFileDeCompressing("UI/Login"));

    const int reader = open(pipe.c_str(), O_RDONLY);
    // The reading end stays open until the worker is done, because writing to a pipe without
    // readers fails.
    EXPECT_TRUE(RunUntil([&] { return extractor.isDone(); }));
    EXPECT_FALSE(RarCompress::IsFileDeCompressing("ui/login"));
    close(reader);
}

TEST_F(ExtractionThreads, ClearingTheJobsEndsBothKindsOfExtractionQuietly) {
    std::atomic<int> heard = 0;
    const auto waitForClear = [&](int, int) {
        ++heard;
        engine::SleepFor(std::chrono::minutes(1), Threader::StopToken());
    };
    Given(ZipOf(three));
    WriteFiles(Scratch() / "in", three);
    PackFolder::Pack(Scratch() / "in", Scratch() / "split", std::nullopt, nullptr);

    Threader::RunFunc([&] { extractor.DeCompress(pack, out / "1", waitForClear, 0, true); }, true);
    Threader::RunFunc(
        [&] { PackFolder::Unpack(Scratch() / "split", out / "2", waitForClear, nullptr, nullptr, true, false); }, true);
    ASSERT_TRUE(RunUntil([&] { return heard == 2; }));
    Threader::Clear();

    // Neither job got to a second report, and each leaves just its first file. The jobs refer to
    // locals of this test, so both must have ended before it returns.
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(extractor.isDone());
    EXPECT_EQ(ReadFiles(out), (FileMap{{"1/a", "1"}, {"2/a", "1"}}));
}

}  // namespace
}  // namespace orvane::test
