#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Threads.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/WebServer.h"
#include "update/downloads/WebLoader.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using engine::Format;

constexpr std::string_view kPack = "0123456789";
constexpr int kForever = 100'000'000;

/// How a `CannedServer` ends its exchange once it has written its answer.
enum class Ending { HangUp, Reset, Silence };

/// Takes one connection on loopback, reads the request, writes a fixed answer byte for byte and ends as told. Knows
/// nothing of HTTP, so that it can answer what a well-behaved server would not.
class CannedServer {
public:
    CannedServer(std::string answer, Ending ending)
        : thread_(engine::StartThread([this, answer = std::move(answer), ending](const std::stop_token& stop) {
              try {
                  server_.Accept();
                  std::string request;
                  while (!request.ends_with("\r\n\r\n")) {
                      const std::string byte = server_.Read(1);
                      if (byte.empty()) return;
                      request += byte;
                  }
                  server_.Write(answer);
              } catch (const std::exception&) {
                  return;  // the client went away, which its outcome shows
              }
              if (ending == Ending::Silence) engine::SleepFor(std::chrono::hours(1), stop);
              ending == Ending::Reset ? server_.Reset() : server_.HangUp();
          })) {}

    std::string Address() const { return Format("http://127.0.0.1:{0}/pack", server_.Port()); }

private:
    LoopbackServer server_;
    std::jthread thread_;  ///< last, so that it ends first
};

class WebLoaderThreads : public EngineTest {
protected:
    /// A loader that is set up and not started. Its callbacks note their calls.
    std::shared_ptr<WebLoader> Prepare(int loadGap = 0) {
        auto loader = std::make_shared<WebLoader>();
        loader->readSleep = 0;
        loader->OnUpdateProcess = [this](int done, int total) { Note(Format("{0}/{1}", done, total)); };
        loader->OnUpdateError = [this](const std::string& message) { Note(message); };
        loader->LoadAssets(
            address_, file_, [this](bool whole) { Note(whole ? "whole" : "failed"); }, 1, loadGap, false);
        return loader;
    }

    void Note(std::string call) {
        const std::scoped_lock lock(mutex_);
        calls_.push_back(std::move(call));
    }
    std::vector<std::string> Calls() {
        const std::scoped_lock lock(mutex_);
        return calls_;
    }
    bool Heard(const std::string& call) { return std::ranges::count(Calls(), call) > 0; }
    bool Ended() { return Heard("whole") || Heard("failed"); }

    /// Steps the loader once a frame, as the update manager does.
    [[nodiscard]] static bool StepUntil(const std::shared_ptr<WebLoader>& loader, const std::function<bool()>& holds) {
        return RunUntil([&] {
            loader->Step();
            return holds();
        });
    }

    static std::jthread RunOnThread(const std::shared_ptr<WebLoader>& loader) {
        return engine::StartThread([loader](const std::stop_token& stop) {
            loader->StartLoad();
            loader->ThreadRun(stop);
        });
    }

    WebServer server_;
    std::string address_ = server_.Put("pack", kPack);
    std::string file_ = Scratch() / "new folder/pack";
    std::mutex mutex_;
    std::vector<std::string> calls_;
};

TEST_F(WebLoaderThreads, EachAnswerLeadsToItsOutcomeAndFile) {
    const struct {
        const char* name;
        std::string stored;
        WebFault fault;
        std::vector<std::string> calls;
        std::optional<std::string_view> file;
    } cases[] = {
        {"fresh", "", {}, {"0/10", "10/10", "whole"}, kPack},
        {"resumed", "ABCD", {}, {"4/10", "10/10", "whole"}, "ABCD456789"},
        {"stored whole", "ABCDEFGHIJ", {}, {"whole"}, "ABCDEFGHIJ"},
        {"416 without a total", "ABCD", {.status = 416}, {"whole"}, "ABCD"},
        {"416 with another total", "ABCDEFGHIJK", {}, {"0/10", "10/10", "whole"}, kPack},
        {"416 without a range", "", {.status = 416}, {"HTTP status 416", "failed"}, ""},
        {"range ignored", "ABCD", {.ignoreRange = true}, {"0/10", "10/10", "whole"}, kPack},
        {"404 to a range", "ABCD", {.status = 404}, {"HTTP status 404", "failed"}, "ABCD"},
        {"error page as long as the file",
         std::string(18, 'x'),
         {.status = 503},
         {"HTTP status 503", "failed"},
         "xxxxxxxxxxxxxxxxxx"},
        {"other offset",
         "ABCD",
         {.range = "bytes=2-"},
         {"the server sent another range than the one from 4", "failed"},
         "ABCD"},
        {"less than the rest", "ABCD", {.range = "bytes=4-5"}, {"4/10", "6/10", "--read--", "failed"}, "ABCD45"},
        {"other status", "ABCD", {.status = 202}, {"--ContentLength=18,fileLen=4", "failed"}, std::nullopt},
        {"no length", "ABCD", {.hideLength = true}, {"--ContentLength=-1,fileLen=4", "failed"}, std::nullopt},
        {"cut", "", {.cutAfter = 3}, {"0/10", "3/10", "--read--", "failed"}, "012"},
    };
    for (const auto& [name, stored, fault, calls, file] : cases) {
        SCOPED_TRACE(name);
        calls_.clear();
        fs::remove(file_);
        if (!stored.empty()) engine::ReplaceFile(file_, stored);
        server_.Misbehave("pack", fault);

        const auto loader = Prepare();
        loader->StartLoad();
        EXPECT_TRUE(StepUntil(loader, [&] { return Ended(); }));

        EXPECT_EQ(calls_, calls);
        EXPECT_EQ(engine::IsFile(file_) ? std::optional(engine::ReadFile(file_)) : std::nullopt, file);
    }
}

// Every way in which an exchange can end leads to an outcome, on both paths, before the time-out unless the server
// is silent. An answer without a body that counts (a redirect with nowhere to go, "not modified") fails with its
// status, as an error status does, so that the owner turns to its reserve host. A length of 0, and a 204, which has
// no body by definition, are a whole empty file; no length at all is no file, since nothing would tell when it is
// whole. Of a body longer than announced, the announced length is taken.
TEST_F(WebLoaderThreads, EveryEndOfAnExchangeLeadsToItsOutcomeWithinTheTimeOut) {
    constexpr auto kTimeout = std::chrono::milliseconds(1000);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";
    const std::string redirect = Format("HTTP/1.1 302 Found\r\nLocation: {0}\r\nContent-Length: 0\r\n\r\n", address_);
    const struct {
        const char* name;
        std::string answer;
        Ending ending;
        std::string failure;  ///< a part of its text; none for a whole file
        std::optional<std::string_view> file;
    } cases[] = {
        {"200", head + "0123456789", Ending::HangUp, "", kPack},
        {"200 of nothing", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", Ending::Silence, "", ""},
        {"200 without a length", "HTTP/1.1 200 OK\r\n\r\n0123456789", Ending::HangUp, "--ContentLength=-1,fileLen=0",
         std::nullopt},
        {"204", "HTTP/1.1 204 No Content\r\n\r\n", Ending::Silence, "", ""},
        {"100, then 200", "HTTP/1.1 100 Continue\r\n\r\n" + head + "0123456789", Ending::HangUp, "", kPack},
        {"100, then a close", "HTTP/1.1 100 Continue\r\n\r\n", Ending::HangUp, "Empty reply", ""},
        {"302 to the pack", redirect, Ending::Silence, "", kPack},
        {"300 without Location", "HTTP/1.1 300 Multiple Choices\r\nContent-Length: 0\r\n\r\n", Ending::Silence,
         "HTTP status 300", ""},
        {"302 without Location", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", Ending::Silence, "HTTP status 302",
         ""},
        {"302 with a page", "HTTP/1.1 302 Found\r\nContent-Length: 5\r\n\r\nMoved", Ending::Silence, "HTTP status 302",
         ""},
        {"304", "HTTP/1.1 304 Not Modified\r\n\r\n", Ending::Silence, "HTTP status 304", ""},
        {"404", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", Ending::HangUp, "HTTP status 404", ""},
        {"503", "HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", Ending::Silence, "HTTP status 503", ""},
        {"shorter than announced", head + "0123", Ending::HangUp, "--read--", "0123"},
        {"longer than announced", head + "0123456789ABCDE", Ending::HangUp, "", kPack},
        {"reset before the head", "", Ending::Reset, "reset", ""},
        {"reset after the head", head + "0123", Ending::Reset, "reset", "0123"},
        {"closed before the head", "", Ending::HangUp, "Empty reply", ""},
        {"no answer", "", Ending::Silence, Format("timed out after {0} ms", kTimeout.count()), ""},
    };
    for (const auto& [name, answer, ending, failure, file] : cases) {
        for (const bool onThread : {false, true}) {
            SCOPED_TRACE(Format("{0}, {1}", name, onThread ? "on a thread" : "stepped"));
            calls_.clear();
            fs::remove(file_);
            const CannedServer server(answer, ending);
            const auto loader = std::make_shared<WebLoader>();
            loader->timeout = static_cast<int>(kTimeout.count());
            loader->readSleep = 0;
            loader->OnUpdateError = [this](const std::string& message) { Note(message); };
            loader->LoadAssets(
                server.Address(), file_, [this](bool whole) { Note(whole ? "whole" : "failed"); }, 1, 0, false);

            const auto asked = std::chrono::steady_clock::now();
            std::jthread thread = onThread ? RunOnThread(loader) : (loader->StartLoad(), std::jthread());
            const auto endedOrLate = [&] {
                if (!onThread) loader->Step();
                return Ended() || std::chrono::steady_clock::now() - asked > 3 * kTimeout;
            };
            ASSERT_TRUE(RunUntil(endedOrLate));
            const auto took = std::chrono::steady_clock::now() - asked;
            loader->Clear();
            thread = {};

            if (failure.empty()) {
                EXPECT_THAT(Calls(), ElementsAre("whole"));
            } else {
                EXPECT_THAT(Calls(), ElementsAre(HasSubstr(failure), "failed"));
            }
            if (failure.starts_with("timed out")) {
                EXPECT_GE(took, kTimeout);
            } else {
                EXPECT_LT(took, kTimeout);
            }
            EXPECT_EQ(engine::IsFile(file_) ? std::optional(engine::ReadFile(file_)) : std::nullopt, file);
        }
    }
}

TEST_F(WebLoaderThreads, ASilentServerHoldsUpNoStepAndFailsAfterTheTimeOut) {
    server_.Misbehave("pack", {.silent = true});
    const auto loader = Prepare(30);
    loader->timeout = 500;
    const auto asked = std::chrono::steady_clock::now();
    loader->StartLoad();

    int steps = 0;
    ASSERT_TRUE(StepUntil(loader, [&] { return ++steps, loader->error.has_value(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_GT(steps, 10);

    // The failure is reported on the step after the gap.
    for (int step = 0; step < 30; ++step) loader->Step();
    EXPECT_THAT(calls_, IsEmpty());
    loader->Step();
    EXPECT_THAT(calls_, ElementsAre("timed out after 500 ms", "failed"));
}

TEST_F(WebLoaderThreads, ABodyThatDripsFailsBelowTheRateFloorAndTheNextLoaderResumesIt) {
    engine::Settings::Set("packRateSeconds", "1");
    std::string pack;
    for (int line = 0; line < 400; ++line) pack += Format("{0}\n", line);
    address_ = server_.Put("pack", pack);

    for (const bool onThread : {false, true}) {
        SCOPED_TRACE(onThread ? "on a thread" : "stepped");
        fs::remove(file_);
        server_.Misbehave("pack", {.bytesPerSecond = 4});
        const auto dripping = Prepare();
        std::jthread thread;
        if (onThread) {
            thread = RunOnThread(dripping);
            ASSERT_TRUE(RunUntil([&] { return Ended(); }));
        } else {
            dripping->StartLoad();
            ASSERT_TRUE(StepUntil(dripping, [&] { return Ended(); }));
        }
        EXPECT_THAT(Calls(), AllOf(Contains("less than 1024 bytes in 1 s"), Contains("failed")));
        const std::uintmax_t kept = fs::file_size(file_);
        EXPECT_GT(kept, 0U);
        EXPECT_LT(kept, pack.size());

        server_.Behave();
        const auto healthy = Prepare();
        healthy->StartLoad();
        ASSERT_TRUE(StepUntil(healthy, [&] { return Heard("whole"); }));
        EXPECT_EQ(engine::ReadFile(file_), pack);
        EXPECT_EQ(server_.Requests("pack").back().range, Format("bytes={0}-", kept));
        const std::scoped_lock lock(mutex_);
        calls_.clear();
    }
}

TEST_F(WebLoaderThreads, AFileThatTurnsWholeDuringTheGapCountsAsWhole) {
    server_.Misbehave("pack", {.cutAfter = 0});
    const auto loader = Prepare(30);
    loader->StartLoad();
    ASSERT_TRUE(StepUntil(loader, [&] { return loader->error.has_value(); }));
    ASSERT_EQ(loader->error, "--read--");

    engine::ReplaceFile(file_, kPack);
    loader->Step();
    EXPECT_THAT(calls_, ElementsAre("0/10", "whole"));
}

TEST_F(WebLoaderThreads, AFileThatCannotBeOpenedThrowsAndAFullDiskFails) {
    file_ = DataFolder();
    EXPECT_THROW(Prepare()->StartLoad(), engine::FileError);

    file_ = "/dev/full";
    const auto loader = Prepare();
    loader->StartLoad();
    EXPECT_TRUE(StepUntil(loader, [&] { return Ended(); }));
    EXPECT_THAT(calls_, ElementsAre("0/10", HasSubstr("No space"), "failed"));
}

TEST_F(WebLoaderThreads, EveryCallbackMayClearAndDropTheLoader) {
    const std::pair<std::string, WebFault> cases[] = {{"", {}}, {std::string(kPack), {}}, {"", {.status = 404}}};
    for (const auto& [stored, fault] : cases) {
        engine::ReplaceFile(file_, stored);
        server_.Misbehave("pack", fault);
        auto loader = std::make_shared<WebLoader>();
        const auto drop = [&](const auto&...) { std::exchange(loader, nullptr)->Clear(); };
        loader->OnUpdateProcess = drop;
        loader->OnUpdateError = drop;

        loader->LoadAssets(address_, file_, drop, 1, 0, true);
        EXPECT_TRUE(RunUntil([&] { return !loader || (loader->Step(), !loader); }));
    }
}

TEST_F(WebLoaderThreads, PausingInterruptsAStalledReadAndGoingOnResumes) {
    server_.Misbehave("pack", {.stallAfter = 4});
    const auto loader = Prepare();
    loader->timeout = kForever;
    const std::jthread thread = RunOnThread(loader);
    ASSERT_TRUE(RunUntil([&] { return Heard("4/10"); }));

    loader->Pause(true);
    server_.Behave();
    loader->Pause(false);

    ASSERT_TRUE(RunUntil([&] { return Heard("whole"); }));
    EXPECT_EQ(server_.Requests().back().range, "bytes=4-");
    EXPECT_EQ(engine::ReadFile(file_), kPack);
}

TEST_F(WebLoaderThreads, ANeedlessResumeDoesNotLoseTheRequestThatItInterrupts) {
    server_.Misbehave("pack", {.silent = true});
    const auto loader = Prepare();
    loader->timeout = kForever;
    const std::jthread thread = RunOnThread(loader);
    ASSERT_TRUE(RunUntil([&] { return !server_.Requests().empty(); }));

    server_.Behave();
    loader->Pause(false);

    EXPECT_TRUE(RunUntil([&] { return Heard("whole"); }));
}

TEST_F(WebLoaderThreads, ClearAndAStopRequestEndAStalledThread) {
    server_.Misbehave("pack", {.stallAfter = 0});
    for (const bool clear : {true, false}) {
        calls_.clear();
        const auto loader = Prepare();
        loader->timeout = kForever;
        std::jthread thread = RunOnThread(loader);
        ASSERT_TRUE(RunUntil([&] { return Heard("0/10"); }));

        clear ? loader->Clear() : void(thread.request_stop());
        thread.join();
        EXPECT_THAT(calls_, ElementsAre("0/10"));
    }
}

}  // namespace
}  // namespace orvane::test
