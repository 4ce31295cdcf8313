#include "engine/core/Files.h"
#include "support/Archives.h"
#include "support/ScriptTest.h"
#include "support/WebServer.h"

namespace orvane::test {
namespace {

class DownLoadFileThreads : public ScriptTest {
protected:
    DownLoadFileThreads() {
        SetGlobal("url", server_.Put("pack", pack_));
        SetGlobal("file", file_);
        SetGlobal("folder", folder_);
    }

    static bool Reaches(std::string_view condition) {
        return RunUntil([&] { return Eval<bool>(condition); });
    }

    const FileMap files_{{"a", Noise(300'000)}, {"b/c", "c"}};
    const std::string pack_ = ZipOf(files_);
    const std::string file_ = Scratch() / "pack";
    const std::string folder_ = Scratch() / "unpacked";
    WebServer server_;
};

/// With the suffix of the forms that leave the work to the service threads, or without.
class BothFormsOfDownLoadFileThreads : public DownLoadFileThreads, public testing::WithParamInterface<std::string> {
protected:
    BothFormsOfDownLoadFileThreads() {
        SetGlobal("form", GetParam());
        Run(R"(
            DownLoad, Decompress = DownLoadFile["DownLoad" .. form], DownLoadFile["StartDecompress" .. form]
            if form == "Ex" then DownLoadFile.StartDownThreader() DownLoadFile.StartDecompressThreader() end
        )");
    }
};
INSTANTIATE_TEST_SUITE_P(, BothFormsOfDownLoadFileThreads, testing::Values("", "Ex"));

TEST_P(BothFormsOfDownLoadFileThreads, DownloadsAndExtractsOneAtATime) {
    ASSERT_TRUE(Eval<bool>("DownLoad(url, file, 0)"));
    ASSERT_TRUE(Reaches("DownLoadFile.downStatus == 2"));
    EXPECT_EQ(Eval<int>("DownLoadFile.curDownSize"), std::ssize(pack_));
    EXPECT_EQ(Eval<int>("DownLoadFile.totalSize"), std::ssize(pack_));
    EXPECT_FALSE(Eval<bool>("DownLoad('other', 'other', 0)"));
    EXPECT_TRUE(Eval<bool>("DownLoadFile.CurDownUrl() == url and DownLoadFile.CurSavePath() == file"));

    EXPECT_EQ(Eval<int>("Decompress(file .. 'missing', folder, 0, 0, true)"), 2);
    EXPECT_EQ(Eval<int>("Decompress(file, folder, 0, DownLoadFile.totalSize, true)"), 2);
    EXPECT_EQ(Eval<int>("Decompress(file, folder, 0, 0, true)"), 0);
    ASSERT_TRUE(Reaches("DownLoadFile.decompressSize == DownLoadFile.totalSize"));
    EXPECT_TRUE(ReadFiles(folder_) == files_);
    EXPECT_EQ(Eval<int>("Decompress(file, folder, 0, 0, true)"), 1);
}

TEST_P(BothFormsOfDownLoadFileThreads, AFailedDownloadIsResumedByTheNext) {
    server_.Misbehave("pack", {.cutAfter = 1000});
    Run("DownLoad(url, file, 0)");
    ASSERT_TRUE(Reaches("DownLoadFile.downStatus == 3"));
    EXPECT_EQ(Eval<std::string>("DownLoadFile.downError"), "--read--");

    server_.Behave();
    Run("DownLoadFile.Stop() assert(DownLoadFile.downStatus == 0 and DownLoadFile.downError == '')");
    Run("assert(DownLoad(url, file, 0))");
    ASSERT_TRUE(Reaches("DownLoadFile.downStatus == 2"));
    EXPECT_EQ(server_.Requests().back().range, "bytes=1000-");
    EXPECT_TRUE(engine::ReadFile(file_) == pack_);
}

TEST_P(BothFormsOfDownLoadFileThreads, PausesAStalledDownload) {
    server_.Misbehave("pack", {.stallAfter = 1000});
    Run("DownLoad(url, file, 0)");
    ASSERT_TRUE(Reaches("DownLoadFile.curDownSize == 1000"));

    server_.Behave();
    Run("DownLoadFile.Pause(true) DownLoadFile.Pause(false)");
    ASSERT_TRUE(Reaches("DownLoadFile.downStatus == 2"));
    EXPECT_TRUE(engine::ReadFile(file_) == pack_);
}

TEST_P(BothFormsOfDownLoadFileThreads, ADamagedArchiveLeavesAnErrorUntilTheNextStart) {
    engine::ReplaceFile(file_, "<html>no archive</html>");
    Run("Decompress(file, folder, 0, 0, true)");
    ASSERT_TRUE(Reaches("DownLoadFile.decompressError ~= ''"));

    Run("DownLoadFile.StopDecompress()");
    engine::ReplaceFile(file_, pack_);
    Run("assert(Decompress(file, folder, 0, 0, true) == 0)");
    ASSERT_TRUE(Reaches(engine::Format("DownLoadFile.decompressSize == {0}", pack_.size())));
    EXPECT_EQ(Eval<std::string>("DownLoadFile.decompressError"), "");
}

TEST_P(BothFormsOfDownLoadFileThreads, StartsWithoutWaitingForASilentServer) {
    server_.Misbehave("pack", {.silent = true});
    const auto asked = std::chrono::steady_clock::now();
    Run("assert(DownLoad(url, file, 0))");
    ASSERT_TRUE(RunUntil([&] { return !server_.Requests("pack").empty(); }));
    RunFrames(10);
    // The loader's time-out is 10 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
    EXPECT_EQ(Eval<int>("DownLoadFile.downStatus"), 1);
}

TEST_P(BothFormsOfDownLoadFileThreads, QuittingEndsJobsThatWouldSleepForDays) {
    engine::ReplaceFile(file_ + "2", pack_);
    server_.Misbehave("pack", {.stallAfter = 1000});
    Run("DownLoad(url, file, 2000000000) Decompress(file .. '2', folder, 2000000000, 0, true)");
    ASSERT_TRUE(RunUntil([&] { return Eval<int>("DownLoadFile.curDownSize") > 0 && engine::IsFile(folder_ + "/a"); }));
}

TEST_F(DownLoadFileThreads, AFileThatCannotBeOpenedIsReportedByBothForms) {
    SetGlobal("file", DataFolder().string());
    EXPECT_THAT(ErrorOf("DownLoadFile.DownLoad(url, file, 0)"), HasSubstr("cannot open"));

    Run("assert(DownLoadFile.DownLoadEx(url, file, 0)) DownLoadFile.StartDownThreader()");
    ASSERT_TRUE(Reaches("DownLoadFile.downStatus == 3"));
    EXPECT_THAT(Eval<std::string>("DownLoadFile.downError"), HasSubstr("cannot open"));
}

TEST_F(DownLoadFileThreads, AStoppedServiceThreadFinishesItsDownload) {
    server_.Misbehave("pack", {.stallAfter = 1000});
    Run("DownLoadFile.StartDownThreader() DownLoadFile.DownLoadEx(url, file, 0)");
    ASSERT_TRUE(Reaches("DownLoadFile.curDownSize == 1000"));

    server_.Behave();
    Run("DownLoadFile.StopDownThreader() DownLoadFile.Pause(true) DownLoadFile.Pause(false)");
    EXPECT_FALSE(Eval<bool>("DownLoadFile.isDownLoadRun"));
    EXPECT_TRUE(Reaches("DownLoadFile.downStatus == 2"));
}

}  // namespace
}  // namespace orvane::test
