/*
 * Runs downloads against a loopback web server that can be told to redirect, stall, cut or drip,
 * and checks how each one ends. A test starts a download, polls it until IsDone() and then reads
 * its error, text or bytes. The polls count, since a local file advances from one poll to the
 * next. Timeout, deadline and rate floor are engine settings, so a test sets them before it starts
 * the downloads they are to govern.
 */
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/web/Download.h"
#include "engine/web/Transfer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/WebServer.h"

namespace orvane::test {
namespace {

using engine::Download;
using namespace std::string_literals;

class DownloadThreads : public EngineTest {
protected:
    // Hands the ended download back, so that a request and the check of its result fit into one
    // expression. If it does not end, the expectation fails but the test goes on with it.
    static std::shared_ptr<Download> Finished(std::shared_ptr<Download> download) {
        EXPECT_TRUE(RunUntil([&] { return download->IsDone(); }));
        return download;
    }

    // Starts the reports back to back with no poll in between, so that they compete for the same
    // host.
    static std::vector<std::shared_ptr<Download>> ReportAtOnce(const std::string& address, std::size_t count) {
        std::vector<std::shared_ptr<Download>> reports(count);
        for (auto& report : reports) report = Download::Report(address, engine::Form().Add("n", "1"));
        return reports;
    }

    WebServer server_;
};

TEST_F(DownloadThreads, FetchesThroughARedirect) {
    // The rule is stored under "old", yet it must also apply to the longer address below with its
    // ending and query. Put() returns the address of the new file, which becomes the target of the
    // redirect.
    server_.Misbehave("old", {.redirectTo = server_.Put("new.txt", "\xEF\xBB\xBFhello")});

    const auto download = Finished(Download::Get(server_.Address("old.txt?v=1.5E+07")));

    EXPECT_EQ(download->Error(), "");
    EXPECT_EQ(download->Text(), "hello");
    // Text() leaves out the byte order mark and Bytes() keeps it: 3 + 5 = 8.
    EXPECT_EQ(download->Bytes().size(), 8U);
    EXPECT_EQ(download->Progress(), 1);
}

TEST_F(DownloadThreads, ReadsALargeLocalFileOverSeveralPolls) {
    // 5 MiB take two polls: after the first, 4 of 5 MiB are read, hence the progress of 0.8, and
    // the second brings the rest. One more call of IsDone() before the progress is checked would
    // upset these numbers.
    const std::string bytes(5 << 20, 'x');
    const std::string path = Scratch() / "large file";
    engine::ReplaceFile(path, bytes);

    // The space in the name stays unescaped in both forms of the address.
    for (const std::string& address : {path, "file://" + path}) {
        const auto download = Download::Get(address);
        EXPECT_FALSE(download->IsDone());
        EXPECT_FLOAT_EQ(download->Progress(), 0.8F);
        EXPECT_TRUE(download->IsDone());
        EXPECT_TRUE(download->TakeBytes() == bytes);
    }
}

// Each case pairs an address with a part of the error it must end in. No partial body may be left
// either: "cut" sends 2 of the 5 bytes of "whole", so 3 remain, and Bytes() must still be empty.
TEST_F(DownloadThreads, EveryFailureEndsWithAnErrorAndNoBytes) {
    engine::Settings::Set("downloadTimeout", "1");
    engine::ReplaceFile(Scratch() / "secret", "secret");
    const WebServer untrusted({}, WebServer::Security::SelfSigned);
    server_.Misbehave("cut", {.cutAfter = 2});
    server_.Misbehave("silent", {.silent = true});
    // The target exists and could be read, so only the refusal to go from the web to a local file
    // can make this case fail.
    server_.Misbehave("toFile", {.redirectTo = "file://" + (Scratch() / "secret").string()});
    server_.Misbehave("loop", {.redirectTo = server_.Address("loop")});

    // The s suffix keeps the zero byte in the address, where a plain literal would end before it.
    // The last three cases are local: a missing file, a directory and an empty address.
    const std::pair<std::string, std::string> cases[] = {
        {server_.Address("missing"), "404"},
        {server_.Put("cut", "whole"), "3 bytes remaining"},
        {server_.Address("silent"), "too slow"},
        {server_.Address("toFile"), "not supported"},
        {server_.Address("loop"), "redirects"},
        {server_.Put("a", "a") + "\0b"s, "URL"},
        {untrusted.Put("a", "a"), "certificate"},
        {WebServer::DeadAddress(), "connect"},
        {"ftp://127.0.0.1/a", "not supported"},
        {Scratch() / "missing", "missing"},
        {Scratch(), "cannot read"},
        {"", "cannot read"},
    };
    for (const auto& [address, error] : cases) {
        const auto download = Download::Get(address);
        download->Wait();
        EXPECT_THAT(download->Error(), HasSubstr(error)) << address;
        EXPECT_EQ(download->Bytes(), "") << address;
    }
}

TEST_F(DownloadThreads, PostsBytesAndForms) {
    EXPECT_EQ(Finished(Download::Post(server_.Address("raw"), "a\0b"s))->Text(), "OK");
    Finished(Download::Post(server_.Address("form"), engine::Form().Add("z", "a b&c=é").Add("a", "")));

    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].body, "a\0b"s);
    EXPECT_EQ(requests[1].contentType, "application/x-www-form-urlencoded");
    // Fields keep the order in which they were added, and an empty value keeps its equals sign. A
    // space becomes %20, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(requests[1].body, "z=a%20b%26c%3D%C3%A9&a=");
}

TEST_F(DownloadThreads, AForgottenPostToASilentServerHoldsUpNeitherOthersNorQuitting) {
    // With so long a timeout the post does not end by itself during the test, so it is still open
    // when the fixture is torn down.
    engine::Settings::Set("downloadTimeout", "100000");
    server_.Misbehave("report", {.silent = true});

    Download::PostAndForget(server_.Address("report"), engine::Form().Add("step", "1"));

    // Only once the server holds the post does the next download show that it is not held up.
    ASSERT_TRUE(RunUntil([&] { return !server_.Requests("report").empty(); }));
    EXPECT_EQ(Finished(Download::Get(server_.Put("a", "a")))->Text(), "a");
}

TEST_F(DownloadThreads, ATextThatIsWaitedForOrAPostEndsByTheDeadlineThoughItsServerNeverStopsSending) {
    // At 4 bytes per second data keeps coming, so the server is not silent, and the deadline has
    // to end these downloads.
    engine::Settings::Set("downloadDeadline", "1");
    server_.Misbehave("drip", {.endless = true, .bytesPerSecond = 4});
    // Started before the others, so it has run longer than any of them when it is found still
    // going.
    const auto file = Download::Get(server_.Address("drip/file"));

    const std::shared_ptr<Download> shortOnes[] = {
        Download::GetTextWithDeadline(server_.Address("drip/text")),
        Download::Post(server_.Address("drip/bytes"), "a"),
        Download::Post(server_.Address("drip/form"), engine::Form().Add("a", "b")),
        Download::Report(server_.Address("drip/report"), engine::Form().Add("a", "b")),
    };
    for (const auto& download : shortOnes) {
        EXPECT_TRUE(RunUntil([&] { return download->IsDone(); })) << download->Address();
        EXPECT_THAT(download->Error(), HasSubstr("timed out")) << download->Address();
    }
    EXPECT_FALSE(file->IsDone()) << "a file has no deadline";
}

// The floor is 1024 bytes in 2 s. The dripping text brings about 200 and fails, while the steady
// one brings about 2000 and may run far past the deadline of 1.
TEST_F(DownloadThreads, ATextEndsAtTheFloorOfItsRateAndNotAtTheDeadline) {
    engine::Settings::Set("downloadDeadline", "1");
    engine::Settings::Set("packRateSeconds", "2");
    server_.Misbehave("drip", {.endless = true, .bytesPerSecond = 100});
    // 8 s at this pace, which brings twice the floor in each span.
    const std::string list(8'000, 'w');
    server_.Misbehave("steady", {.bytesPerSecond = 1'000});

    const auto dripping = Download::GetText(server_.Address("drip"));
    const auto steady = Download::GetText(server_.Put("steady", list));

    EXPECT_TRUE(RunUntil([&] { return dripping->IsDone() && steady->IsDone(); }));
    EXPECT_EQ(dripping->Error(), "less than 1024 bytes in 2 s");
    EXPECT_EQ(steady->Error(), "");
    EXPECT_TRUE(steady->Bytes() == list);
}

// Reaching the size limit is a success for a report: the error stays empty and the first
// kReportAnswerBytes bytes are kept.
TEST_F(DownloadThreads, AReportKeepsTheStartOfAnAnswerThatNeverEndsAndEndsWell) {
    server_.Misbehave("report", {.endless = true});
    constexpr int kReports = 8;
    const auto reports = ReportAtOnce(server_.Address("report"), kReports);

    for (const auto& report : reports) {
        EXPECT_TRUE(RunUntil([&] { return report->IsDone(); }));
        EXPECT_EQ(report->Error(), "");
        EXPECT_EQ(report->Bytes(), std::string(Download::kReportAnswerBytes, 'x'));
    }
    // What the system's buffers took before the client hung up, far below what a whole answer may hold.
    EXPECT_LT(server_.BytesSent(), kReports * std::int64_t{32 << 20});
}

TEST_F(DownloadThreads, ReportsToASilentHostRunAFewAtOnceAndTheQueueDropsWhatItCannotHold) {
    using Clock = std::chrono::steady_clock;
    // Held by pointer, so that the server can be destroyed in the middle of the test.
    auto silent = std::make_unique<WebServer>();
    silent->Misbehave("report", {.silent = true});
    // Once the server has answered, its threads are all there, and so is the network thread.
    EXPECT_EQ(Finished(Download::Get(silent->Put("a", "a")))->Text(), "a");
    // Counted after the warm-up, so that the difference later on comes from the reports alone.
    const std::size_t before = CountThreadsAndDescriptors();
    constexpr int kDropped = 3;
    constexpr int kReports = Download::kReportsPerHost + Download::kWaitingReportsPerHost + kDropped;

    const Clock::time_point start = Clock::now();
    const auto reports = ReportAtOnce(silent->Address("report"), kReports);
    // This one has no handle to ask, so only its line in the log shows that it was dropped. That
    // is the + 1 in the count below.
    Download::PostAndForget(silent->Address("report"), engine::Form().Add("n", "forgotten"));
    // Those that have begun have left the queue.
    const auto dropped = std::ranges::count_if(reports, [](const auto& report) {
        return report->IsDone() && report->Error().starts_with("dropped, since 100 reports wait");
    });
    // If the first reports begin before the queue fills, just kDropped find no room. If none has
    // begun yet, up to kReportsPerHost more are dropped.
    EXPECT_GE(dropped, kDropped);
    EXPECT_LE(dropped, kDropped + Download::kReportsPerHost);
    EXPECT_THAT(
        TakeLines(),
        Contains(HasSubstr("is dropped: 100 reports wait for 127.0.0.1:")).Times(static_cast<int>(dropped) + 1));

    // Past the turn that each post waits for, only the room of the host holds the others back.
    ASSERT_TRUE(RunUntil([&] { return Clock::now() - start > 2 * engine::Transfer::kPatience; }));
    EXPECT_EQ(silent->Requests("report").size(), std::size_t{Download::kReportsPerHost});
    // The bound grows with the reports that run, not with those that wait: a waiting report must
    // not cost a thread or a descriptor of its own.
    EXPECT_LT(CountThreadsAndDescriptors(), before + 8 * Download::kReportsPerHost);

    // Without its server a report can no longer wait for an answer, so those running and those
    // queued must all come to an end.
    silent.reset();
    for (const auto& report : reports) EXPECT_TRUE(RunUntil([&] { return report->IsDone(); }));
}

}  // namespace
}  // namespace orvane::test
