#include <atomic>
#include <chrono>
#include <future>
#include <iterator>
#include <numeric>

#include <zlib.h>

#include "app/ticks/TickManager.h"
#include "engine/core/Memory.h"
#include "engine/core/frame/FrameLoop.h"
#include "net/tcp/TcpBuffer.h"
#include "net/tcp/TcpClientBase.h"
#include "net/tcp/TcpGameClientForLua.h"
#include "support/AnsweringServer.h"
#include "support/LoopbackServer.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using engine::Format;
using testing::Optional;

constexpr int kDirect = 1;
constexpr int kQueued = 2;
constexpr int kHeartbeat = 266;

constexpr std::string_view kScript = R"(
    Net, heard = TcpGameClientForLua, {}
    SocketClientLua = {
        DataIn = function(cmd, body) heard[#heard + 1] = cmd .. ':' .. (body or 'none') end,
        NetStatuHandler = function(status, err) heard[#heard + 1] = status:gsub('^event_', '') .. err end,
    }
)";

std::string Deflated(std::string_view plain) {
    std::string packed(compressBound(plain.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
             plain.size());
    return packed.substr(0, size);
}

std::chrono::steady_clock::time_point Now() {
    return std::chrono::steady_clock::now();
}

/// The next frame that is not a heartbeat.
std::optional<GameFrame> ReadRequest(const LoopbackServer& server) {
    std::optional<GameFrame> frame;
    do frame = server.ReadFrame();
    while (frame && frame->cmd == kHeartbeat);
    return frame;
}

/// The scripts, and a server for them to talk to. The parameter is the client kind.
class GameClientThreads : public ScriptTest, public testing::WithParamInterface<int> {
protected:
    GameClientThreads() { StartGame(); }

    static void StartGame() {
        Run(kScript);
        Run(Format("Net.Init({0})", GetParam()));
    }

    void StartConnect() const { Run(Format("Net.Connect('127.0.0.1', {0})", server_.Port())); }
    void Connect() {
        StartConnect();
        server_.Accept();
        ASSERT_THAT(Hear(1), ElementsAre("connection_succeed"));
    }

    /// Runs frames until the scripts have heard this many things, and takes them.
    static std::vector<std::string> Hear(int count) {
        EXPECT_TRUE(RunUntil([&] { return Eval<int>("#heard") >= count; }));
        auto heard = Eval<std::vector<std::string>>("heard");
        Run("heard = {}");
        return heard;
    }

    LoopbackServer server_;
    engine::Connection ticking_ =
        engine::FrameLoop::At(engine::Stage::Events, [] { TickManager::ins().Update(kStep); });
};

INSTANTIATE_TEST_SUITE_P(, GameClientThreads, testing::Values(kDirect, kQueued),
                         [](const auto& kind) { return kind.param == kQueued ? "Queued" : "Direct"; });

TEST_P(GameClientThreads, RequestsAreStampedFromTwoOnEachConnectionAndTheScriptsTextIsLeftAlone) {
    for (int connection = 0; connection < 2; ++connection) {
        Run("Net.SendMessage(1, 'while down')");
        Connect();
        Run("text = 'abc'; Net.SendMessage(5, text); Net.SendMessage(6); Net.SendMessage(7, '')");
        EXPECT_THAT(server_.ReadFrame(), Optional(GameFrame{5, 2, "abc"}));
        EXPECT_THAT(server_.ReadFrame(), Optional(GameFrame{6, 3, "\x80"}));
        EXPECT_THAT(server_.ReadFrame(), Optional(GameFrame{7, 4, ""}));
        EXPECT_EQ(Eval<std::string>("text"), "abc");
        Run("Net.Close()");
        EXPECT_EQ(server_.ReadFrame(), std::nullopt);
    }
    RunFrames(3);
    EXPECT_THAT(Hear(0), IsEmpty());
}

TEST_P(GameClientThreads, TheFirstInitChoosesTheKind) {
    Run("Net.Init(1); Net.Init(2)");
    Connect();
    EXPECT_THAT(TakeLines(), Contains(HasSubstr(GetParam() == kQueued ? "TcpGameClientX:_StartContent() :127.0.0.1 "
                                                                      : "LoginProxy.TryConnect :127.0.0.1 ")));
}

TEST_P(GameClientThreads, FramesArriveHoweverTheyAreWritten) {
    Connect();
    for (const char byte : GameFrame{1, 1, "slow"}.Wire()) {
        server_.Write({&byte, 1});
        std::this_thread::sleep_for(10ms);
    }
    server_.Write(GameFrame{2, 5, "new"}.Wire() + GameFrame{2, 4, "stale"}.Wire() + GameFrame{3, 0, ""}.Wire() +
                  GameFrame{4, 1, Deflated("packed")}.Wire(true) + GameFrame{4, 2, "not zlib"}.Wire(true) +
                  GameFrame{4, 3, Deflated("after")}.Wire(true));
    EXPECT_THAT(Hear(5), ElementsAre("1:slow", "2:new", "3:none", "4:packed", "4:after"));
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be inflated")));
    EXPECT_GT(Eval<int>("Net.netDelay"), 100);

    const std::string large(1 << 20, 'x');
    server_.Write(GameFrame{5, 1, large}.Wire());
    EXPECT_TRUE(Hear(1).at(0) == "5:" + large);
}

TEST_P(GameClientThreads, ListenersRunBeforeTheScriptsGateUntilTheyAreRemoved) {
    Connect();
    Run(R"(function Listen(event) kept = event; heard[#heard + 1] = event.type .. '/' .. event.stamp end
           Net.AddDataPacketListener(770, Listen); Net.AddDataPacketListener(770, Listen))");
    server_.Write(GameFrame{770, 3, R"({"errMsg":"no"})"}.Wire());
    EXPECT_THAT(Hear(2), ElementsAre("0302/3", R"(770:{"errMsg":"no"})"));
    EXPECT_EQ(Eval<std::string>("kept.isError and kept.errMsg"), "no");

    Run("Net.RemoveDataPacketListener(770, Listen)");
    server_.Write(GameFrame{770, 4, "x"}.Wire());
    EXPECT_THAT(Hear(1), ElementsAre("770:x"));
}

TEST_P(GameClientThreads, AListenerReadsAJsonBodyAsPlainValues) {
    Connect();
    Run("Net.AddDataPacketListener(9, function(event) body = event.body end)");
    server_.Write(GameFrame{9, 0, R"({"id":9007199254740993,"items":[{"count":2},null,1.5,"x",false]})"}.Wire());
    Hear(1);
    for (const char* holds : {"body.id == '9007199254740993'", "body.items[1].count == 2", "body.items[2] == nil",
                              "body.items[3] == 1.5", "body.items[4] == 'x'", "body.items[5] == false"}) {
        EXPECT_TRUE(Eval<bool>(holds)) << holds;
    }
}

TEST_P(GameClientThreads, AConnectThatCannotBeMadeFails) {
    for (const std::string& target : {Format("'127.0.0.1', {0}", LoopbackServer::DeadPort()), Format("'127.0.0.1', -1"),
                                      Format("'', {0}", server_.Port()), Format("'::1', {0}", server_.Port())}) {
        Run("Net.Connect(" + target + ")");
        EXPECT_THAT(Hear(1), ElementsAre("connection_fail")) << target;
        EXPECT_TRUE(Eval<bool>("not Net.IsConnected() and Net.disConnectMsg == ''"));
    }
    Run(Format("Net.Connect('localhost', {0})", server_.Port()));
    EXPECT_THAT(Hear(1), ElementsAre("connection_succeed"));
}

TEST_P(GameClientThreads, AConnectDuringAPendingOneStartsNothingAndFailsInTime) {
    const LoopbackServer willing;
    server_.StopAnswering();
    const auto start = Now();
    StartConnect();
    Run(Format("Net.Connect('127.0.0.1', {0})", willing.Port()));
    EXPECT_THAT(Hear(1), ElementsAre("connection_fail"));
    EXPECT_GE(Now() - start, 5s);
}

TEST_P(GameClientThreads, AHostCanAskForIpv6) {
    std::optional<LoopbackServer> server;
    try {
        server.emplace(true);
    } catch (const std::system_error&) {
        GTEST_SKIP() << "this machine has no IPv6";
    }
    Run(Format("Net.Connect('::1&&ipv6', {0})", server->Port()));
    EXPECT_THAT(Hear(1), ElementsAre("connection_succeed"));
}

TEST_P(GameClientThreads, AnEndedConnectionIsReportedAfterTheFramesBeforeIt) {
    const std::string last = GameFrame{9, 0, "last"}.Wire();
    const std::pair<std::string, std::function<void()>> endings[] = {
        {"closed by the server", [&] { server_.HangUp(); }},
        {"reset", [&] { server_.Write(last.substr(0, 15)), server_.Reset(); }},
        {"too long", [&] { server_.Write("\x01" + last.substr(1)); }},
        {"", [&] { server_.HangUp(), Run("for i = 1, 5 do Net.SendMessage(1) end"); }},
    };
    for (const auto& [cause, end] : endings) {
        Connect();
        server_.Write(last);
        end();
        EXPECT_THAT(Hear(2), ElementsAre("9:last", "disconnect")) << cause;
        EXPECT_THAT(Eval<std::string>("Net.disConnectMsg"), AllOf(HasSubstr(cause), Not(IsEmpty())));
        EXPECT_FALSE(Eval<bool>("Net.IsConnected()"));
    }
}

TEST_P(GameClientThreads, ASilentServerIsLeftFifteenSecondsAfterTheLatestConnect) {
    Connect();
    std::this_thread::sleep_for(1s);
    const auto start = Now();
    Connect();
    EXPECT_THAT(Hear(1), ElementsAre("disconnect"));
    EXPECT_GE(Now() - start, 15s);
    EXPECT_EQ(Eval<std::string>("Net.disConnectMsg"), "timeOut");
}

TEST_P(GameClientThreads, AnAnswerThatArrivesSlowlyIsNotSilence) {
    // A frame of 300 KB at 15 KB a second, as over a weak mobile link: it takes 20 s, longer than the time-out.
    Connect();
    Run("Net.SendMessage(5, 'ask')");
    ASSERT_THAT(ReadRequest(server_), Optional(GameFrame{5, 2, "ask"}));
    const std::string answer = GameFrame{6, 0, std::string(300'000, 'a')}.Wire();
    std::atomic<bool> dripping = true;
    auto drip = std::async(std::launch::async, [&] {
        for (std::size_t sent = 0; dripping && sent < answer.size(); sent += 1500) {
            server_.Write(std::string_view(answer).substr(sent, 1500));
            std::this_thread::sleep_for(100ms);
        }
    });
    Run("function SocketClientLua.DataIn(cmd, body) heard[#heard + 1] = cmd .. ':' .. #body end");
    const std::vector<std::string> heard = [&] {
        EXPECT_TRUE(RunUntil([&] { return Eval<int>("#heard") > 0; }, 40s));
        return Eval<std::vector<std::string>>("heard");
    }();
    dripping = false;
    drip.get();
    EXPECT_THAT(heard, ElementsAre("6:300000")) << Eval<std::string>("Net.disConnectMsg");
    EXPECT_GE(Eval<int>("Net.netDelay"), 19'000);  // at the whole frame
    EXPECT_TRUE(Eval<bool>("Net.IsConnected()"));
}

TEST_P(GameClientThreads, AFrameThatCannotBeInflatedStillAnswers) {
    const auto start = Now();
    Connect();
    server_.Write(GameFrame{4, 0, "not zlib"}.Wire(true));
    ASSERT_TRUE(RunUntil([&] { return !TakeErrors().empty(); }));
    // The connect was answered, so nothing is owed: a server may stay silent for as long as it likes.
    ASSERT_TRUE(RunUntil([&] { return Now() - start > TcpClientBase::HEARTBEAT_DELAY + 2s; }));
    EXPECT_TRUE(Eval<bool>("Net.IsConnected()")) << Eval<std::string>("Net.disConnectMsg");
    EXPECT_THAT(Hear(0), IsEmpty());
}

TEST_P(GameClientThreads, WhatTheBoundHoldsBackWhileTheMainThreadIsBusyIsNotSilence) {
    Connect();
    // A server that sends a thousand frames a second for six seconds, and answers every request, the heartbeat too.
    std::atomic<int> owed = 0;
    auto reader = std::async(std::launch::async, [&] {
        while (server_.ReadFrame()) ++owed;
    });
    std::atomic<bool> serving = true;
    auto writer = std::async(std::launch::async, [&] {
        for (int sent = 0; serving; std::this_thread::sleep_for(1ms)) {
            std::string frames;
            for (; owed > 0; --owed) frames += GameFrame{6, 0, ""}.Wire();
            if (sent < 6000 && ++sent) frames += GameFrame{9, 0, std::string(16, 'f')}.Wire();
            if (!frames.empty()) server_.Write(frames);
        }
    });
    Run("flood, answers = 0, 0\n"
        "function SocketClientLua.DataIn(cmd) if cmd == 9 then flood = flood + 1 else answers = answers + 1 end end");
    Run("Net.SendMessage(5, 'ask')");
    ASSERT_TRUE(RunUntil([] { return Eval<int>("answers") == 1; }));

    // A long job of the main thread's own: the bound fills, and the heartbeat's answer waits behind what it holds.
    std::this_thread::sleep_for(35s);
    EXPECT_TRUE(RunUntil([] { return Eval<int>("flood") == 6000 && Eval<int>("answers") >= 2; }));
    serving = false;
    writer.get();
    EXPECT_TRUE(Eval<bool>("Net.IsConnected()")) << Eval<std::string>("Net.disConnectMsg");
    EXPECT_THAT(Hear(0), IsEmpty());
    Run("Net.Close()");
    reader.get();
}

TEST_P(GameClientThreads, TheHeartbeatNeverLandsInsideARequest) {
    Connect();
    // Requests are kept waiting in the socket nearly all the time: the direct kind's large ones behind a slow reader,
    // the queued kind's inside the passes that the heartbeat counts, which large requests would stretch.
    const std::string expected(GetParam() == kDirect ? 200'000 : 2'000, 'r');
    auto heartbeat = std::async(std::launch::async, [&] {
        std::optional<GameFrame> frame;
        while ((frame = server_.ReadFrame()) && frame->cmd == 5 && frame->body == expected) {
            server_.Write(GameFrame{6, 0, ""}.Wire());
            if (GetParam() == kDirect) std::this_thread::sleep_for(50ms);
        }
        server_.HangUp();
        return frame;
    });
    SetGlobal("request", expected);
    Run("sent, answered = 0, 0; function SocketClientLua.DataIn() answered = answered + 1 end");
    ASSERT_TRUE(RunUntil([&] {
        Run("if sent - answered < 32 then sent = sent + 1; Net.SendMessage(5, request) end");
        return heartbeat.wait_for(GetParam() == kQueued ? 100ms : 0ms) == std::future_status::ready;
    }));
    EXPECT_THAT(heartbeat.get(), Optional(GameFrame{266, 0, "\x80"}));
}

TEST_P(GameClientThreads, AServerThatStopsReadingHoldsUpNoFrame) {
    const auto connecting = Now();  // the server owes an answer from here
    Connect();
    const auto start = Now();
    Run("for i = 1, 12 do Net.SendMessage(5, ('r'):rep(2 ^ 20)) end");
    EXPECT_LT(Now() - start, 5s);  // a wait for the socket would last 15 s; a sanitizer slows the framing alone
    if (GetParam() == kDirect) {
        // Whichever comes first: the socket takes nothing for the time-out, or the server owes an answer that long.
        EXPECT_THAT(Hear(1), ElementsAre("disconnect"));
        EXPECT_GE(Now() - connecting, 15s);
        EXPECT_THAT(Eval<std::string>("Net.disConnectMsg"),
                    AnyOf(HasSubstr("took nothing for 15 s"), testing::Eq("timeOut")));
    } else {
        std::this_thread::sleep_for(1s);
        Run("Net.Close()");
        EXPECT_LT(Now() - start, 14s);
    }
}

TEST_P(GameClientThreads, WhatTheSocketCouldNotTakeAtOnceFollowsInOrder) {
    Connect();
    // More than the system holds for a server that is not reading yet.
    const auto start = Now();
    Run(R"(for i = 1, 12 do Net.SendMessage(i, ('r'):rep(2 ^ 20 + i)) end)");
    EXPECT_LT(Now() - start, 5s);  // a wait for the socket would last 15 s; a sanitizer slows the framing alone
    std::this_thread::sleep_for(300ms);
    for (int cmd = 1; cmd <= 12; ++cmd) {
        const std::optional<GameFrame> frame = ReadRequest(server_);
        ASSERT_TRUE(frame) << cmd;
        EXPECT_EQ(frame->cmd, cmd);
        EXPECT_EQ(frame->stamp, cmd + 1);
        EXPECT_EQ(frame->body, std::string((1 << 20) + cmd, 'r'));
    }
}

TEST_P(GameClientThreads, WhatWaitsToBeSentEndsTheConnectionPast64MiB) {
    Connect();
    // A server that reads a little: never so little that a write makes no progress for the time-out.
    std::atomic<bool> reading = true;
    auto reader = std::async(std::launch::async, [&] {
        while (reading && server_.Read(4096).size() == 4096) std::this_thread::sleep_for(1ms);
    });
    SetGlobal("request", std::string(64 << 10, 'r'));
    const std::size_t before = ResidentBytes();
    std::size_t peak = before;
    auto longestFrame = 0ns;
    ASSERT_TRUE(RunUntil([&] {
        const auto start = Now();
        Run("if Net.IsConnected() then for i = 1, 32 do Net.SendMessage(5, request) end end");
        longestFrame = std::max(longestFrame, Now() - start);
        peak = std::max(peak, ResidentBytes());
        return Eval<int>("#heard") > 0;
    }));
    reading = false;
    EXPECT_THAT(Hear(1), ElementsAre("disconnect"));
    EXPECT_EQ(Eval<std::string>("Net.disConnectMsg"), TcpClientBase::kBacklogFull);
    // Loose, for the sanitizers: without a bound the client kept gigabytes, and a frame took half a second.
    EXPECT_LT(peak - before, 512u << 20);
    EXPECT_LT(longestFrame, 1s);
}

TEST_P(GameClientThreads, FramesAreReadWhileTheScriptsSendFasterThanTheRequestsAreFramed) {
    Connect();
    // The scripts send half as fast again as this build frames, and stop well below the bound on what waits.
    static constexpr int kRequests = 768;  // 48 MiB
    const std::string request(64 << 10, 'r');
    const auto framingStart = Now();
    for (int stamp = 0; stamp < 16; ++stamp) TcpBuffer::TransBytes(5, request, stamp);
    const auto interval = (Now() - framingStart) / 24;

    // The server reads all that comes, and speaks every few milliseconds once the sending is under way.
    auto reader = std::async(std::launch::async, [&] {
        while (server_.Read(1 << 16).size() == 1 << 16) {
        }
    });
    std::atomic<bool> speaking = false;
    std::atomic<bool> sending = true;
    auto speaker = std::async(std::launch::async, [&] {
        for (int stamp = 1; sending && stamp < 100'000; ++stamp) {
            if (speaking) server_.Write(GameFrame{9, stamp, ""}.Wire());
            std::this_thread::sleep_for(2ms);
        }
    });
    SetGlobal("request", request);
    SetGlobal("total", kRequests);
    Run(R"(sent, heardMeanwhile = 0, 0
           function SocketClientLua.DataIn() if sent < total then heardMeanwhile = heardMeanwhile + 1 end end)");
    const auto start = Now();
    ASSERT_TRUE(RunUntil([&] {
        const auto due = std::min<std::int64_t>(kRequests, (Now() - start) / interval + 1);
        Run(Format("while sent < {0} do sent = sent + 1; Net.SendMessage(5, request) end", due));
        // By now a pass that framed what came while it ran would still be framing.
        speaking = speaking || Now() - start > 50ms;
        return due == kRequests;
    }));
    sending = false;
    speaker.get();
    EXPECT_GT(Eval<int>("heardMeanwhile"), 0);
    RunFrames();
    EXPECT_TRUE(Eval<bool>("Net.IsConnected()"));
    Run("Net.Close()");
}

TEST_P(GameClientThreads, AHundredThousandFramesEachWayKeepTheirOrder) {
    static constexpr int kCount = 100'000;
    Connect();
    auto inOrder = std::async(std::launch::async, [&] {
        int count = 0;
        while (count < kCount) {
            const GameFrame frame = server_.ReadFrame().value();
            if (frame == GameFrame{266, 0, "\x80"}) continue;
            if (frame != GameFrame{5, count + 2, std::to_string(count + 1)}) break;
            ++count;
        }
        return count;
    });
    auto sending = std::async(std::launch::async, [&] {
        for (int number = 1; number <= kCount; ++number)
            server_.Write(GameFrame{6, number, std::to_string(number)}.Wire());
    });
    SetGlobal("total", kCount);
    Run(R"(count = 0
           function SocketClientLua.DataIn(cmd, body) count = count + 1; assert(body == tostring(count)) end
           for number = 1, total do Net.SendMessage(5, tostring(number)) end)");
    EXPECT_TRUE(RunUntil([] { return Eval<bool>("count == total"); }));
    EXPECT_EQ(inOrder.get(), kCount);
}

TEST_P(GameClientThreads, HundredsOfConnectionsLeaveNothingBehind) {
    Connect();
    Run("Net.Close()");
    const std::size_t before = CountThreadsAndDescriptors();

    for (int restart = 0; restart < 5; ++restart) {
        SetGlobal("port", server_.Port());
        Run(R"(count = 0
               function SocketClientLua.NetStatuHandler(status)
                   assert(status == 'event_connection_succeed', status)
                   count = count + 1
                   Net.SendMessage(1)
                   if count % 3 == 0 then Net.Close() elseif count % 3 == 1 then Net.Clear() end
                   if count <= 60 then Net.Connect('127.0.0.1', port) end
               end
               Net.AddDataPacketListener(1, function() end)
               Net.Connect('127.0.0.1', port))");
        ASSERT_TRUE(RunUntil([] { return Eval<int>("count") > 60; }));
        StartConnect();
        StopScripts();
        StartScripts();
        StartGame();
        ASSERT_THAT(Hear(1), ElementsAre("connection_succeed"));
    }
    Run("Net.Close()");
    // The server never ends the connections that it has not taken, so each lingers for its whole life.
    EXPECT_TRUE(
        RunUntil([&] { return CountThreadsAndDescriptors() <= before; }, ClosingConnections::kLongestLife + 10s));
}

/// The direct kind, whose requests are in the socket's backlog as soon as they are sent.
using GameClientClosingThreads = GameClientThreads;

INSTANTIATE_TEST_SUITE_P(, GameClientClosingThreads, testing::Values(kDirect),
                         [](const auto& /*kind*/) { return "Direct"; });

TEST_P(GameClientClosingThreads, WhatWasSentArrivesAfterCloseAndAConnectRightAfterIsItsOwn) {
    Connect();
    LoopbackServer next;
    const auto start = Now();
    Run(Format(R"(for i = 1, 12 do Net.SendMessage(i, ('r'):rep(2 ^ 20 + i)) end
                  Net.Close(); Net.Connect('127.0.0.1', {0}))",
               next.Port()));
    EXPECT_LT(Now() - start, 5s);  // a sanitizer slows the framing alone
    // The old server has read nothing yet, so the new connection waits for none of it.
    next.Accept();
    ASSERT_THAT(Hear(1), ElementsAre("connection_succeed"));
    Run("Net.SendMessage(20, 'new')");
    EXPECT_THAT(next.ReadFrame(), Optional(GameFrame{20, 2, "new"}));

    for (int cmd = 1; cmd <= 12; ++cmd) {
        const std::optional<GameFrame> frame = ReadRequest(server_);
        ASSERT_TRUE(frame) << cmd;
        EXPECT_EQ(*frame, (GameFrame{cmd, cmd + 1, std::string((1 << 20) + cmd, 'r')}));
    }
    EXPECT_EQ(server_.ReadFrame(), std::nullopt);
}

TEST_P(GameClientClosingThreads, AClosedConnectionGivesUpOnWhatItCannotWrite) {
    // A server that crashes; one that reads nothing; one that reads nothing and floods.
    std::atomic<bool> flooding = false;
    std::future<void> flood;
    const std::pair<std::string, std::function<void()>> servers[] = {
        {"reset by peer", [&] { server_.Reset(); }},
        {"took nothing for 15 s", [] {}},
        {"took nothing for 15 s",
         [&] {
             flooding = true;
             flood = std::async(std::launch::async, [&] {
                 const std::string frames(1 << 20, '\0');  // frames of no length
                 try {
                     while (flooding) server_.Write(frames);
                 } catch (const std::exception&) {  // the client has reset the connection
                 }
             });
         }},
    };
    for (const auto& [cause, afterClose] : servers) {
        Connect();
        const std::size_t connected = CountThreadsAndDescriptors();
        const auto start = Now();
        Run("for i = 1, 12 do Net.SendMessage(i, ('r'):rep(2 ^ 20)) end; Net.Close()");
        afterClose();
        std::vector<std::string> lines;
        ASSERT_TRUE(RunUntil([&] {
            for (std::string& line : TakeLines()) lines.push_back(std::move(line));
            return !lines.empty() && lines.back().find("may not have arrived") != std::string::npos;
        })) << cause;
        EXPECT_THAT(lines.back(), AllOf(HasSubstr("bytes sent on a closed game connection"), HasSubstr(cause)));
        if (cause != "reset by peer") {
            EXPECT_GE(Now() - start, 15s);
        }
        flooding = false;
        if (flood.valid()) flood.get();
        // The receive thread, the drain's thread and the client's socket are gone.
        EXPECT_TRUE(RunUntil([&] { return CountThreadsAndDescriptors() < connected; })) << cause;
    }
}

/// Servers that read and answer as game servers do, one for each connection that the test makes.
class GameClientDeliveryThreads : public GameClientThreads {
protected:
    static void ConnectTo(const AnsweringServer& server) {
        Run(Format("Net.Connect('127.0.0.1', {0})", server.Port()));
        ASSERT_THAT(Hear(1), ElementsAre("connection_succeed"));
    }

    /// Sends requests of commands 1 to `count`, and gives the queued kind's receive thread the time to frame them
    /// twice over, as this build frames, and ten passes more.
    static void Send(int count, std::size_t size) {
        const std::string request(size, 'r');
        SetGlobal("request", request);
        Run(Format("for i = 1, {0} do Net.SendMessage(i, request) end", count));
        if (GetParam() != kQueued) return;
        const auto framingStart = Now();
        TcpBuffer::TransBytes(1, request, 1);
        std::this_thread::sleep_for(2 * count * (Now() - framingStart) + 10 * 24ms);
    }

    static std::vector<int> Commands(int count) {
        std::vector<int> commands(count);
        std::iota(commands.begin(), commands.end(), 1);
        return commands;
    }
};

INSTANTIATE_TEST_SUITE_P(, GameClientDeliveryThreads, testing::Values(kDirect, kQueued),
                         [](const auto& kind) { return kind.param == kQueued ? "Queued" : "Direct"; });

TEST_P(GameClientDeliveryThreads, WhatWasSentBeforeCloseArrivesWholeAndThenACleanEndThoughTheServerAnswers) {
    // More than the system's buffers hold, so that a backlog waits at the close; less; and nothing.
    for (const auto& [count, size] : {std::pair{12, std::size_t{1} << 20}, {12, 64 << 10}, {12, 16 << 10}, {0, 0}}) {
        AnsweringServer server({.delay = 300ms});
        ConnectTo(server);
        Send(count, size);
        Run("Net.Close()");
        const AnsweringServer::Record ended = server.AwaitEnds(1).at(0);
        EXPECT_EQ(ended.messages, Commands(count)) << count << " of " << size;
        EXPECT_TRUE(ended.clean) << ended.how << ", " << count << " of " << size;
    }
}

TEST_P(GameClientDeliveryThreads, AServerThatReadsSecondsAfterTheCloseGetsAllOrIsResetWithALine) {
    // Two begin to read within the stall time, and get every request; one begins when a closed connection's life is
    // over, however slowly this build frames, and is given up on.
    AnsweringServer small({.delay = 7s});
    AnsweringServer medium({.delay = 7s});
    AnsweringServer late({.delay = ClosingConnections::kLongestLife});
    for (const auto& [server, size] : {std::pair{&small, 16 << 10}, {&medium, 64 << 10}, {&late, 1 << 20}}) {
        ConnectTo(*server);
        Send(12, size);
        Run("Net.Close()");
    }
    for (AnsweringServer* server : {&small, &medium}) {
        const AnsweringServer::Record ended = server->AwaitEnds(1).at(0);
        EXPECT_EQ(ended.messages, Commands(12));
        EXPECT_TRUE(ended.clean) << ended.how;
    }
    const AnsweringServer::Record cut = late.AwaitEnds(1, ClosingConnections::kLongestLife).at(0);
    EXPECT_LT(cut.messages.size(), 12u);
    EXPECT_EQ(cut.how, "Connection reset by peer");
    EXPECT_THAT(TakeLines(), Contains(AllOf(HasSubstr("bytes sent on a closed game connection may not have arrived"),
                                            HasSubstr("took nothing for 15 s"))));
}

TEST_P(GameClientDeliveryThreads, AServerThatReadsSlowlyGetsWhatItCanForHalfAMinuteAndTheRestIsTold) {
    // 100 KB a second, answering each request: 4 MiB would take 42 s.
    AnsweringServer slow({.bytesPerSecond = 100'000});
    ConnectTo(slow);
    Send(64, 64 << 10);
    Run("Net.Close()");
    const auto closed = Now();
    const AnsweringServer::Record ended = slow.AwaitEnds(1, ClosingConnections::kLongestLife + 10s).at(0);
    // It was reset 5 s after the backlog had been written, while the system still held megabytes.
    EXPECT_GE(Now() - closed, ClosingConnections::kLongestLife);
    EXPECT_LT(ended.messages.size(), 64u);
    EXPECT_EQ(ended.how, "Connection reset by peer");
    const std::vector<std::string> lines = TakeLines();
    const auto told = std::ranges::find_if(lines, [](const std::string& line) {
        return line.find(
                   "bytes sent on a closed game connection may not have arrived: it was not delivered within "
                   "30 s") != std::string::npos;
    });
    ASSERT_NE(told, lines.end());
    // All that the server had not read, but for what its system held, and the message that it was reading.
    const std::size_t unread = (64 - ended.messages.size()) * ((64 << 10) + 13);
    EXPECT_GE(std::stoul(*told), unread - (68 << 10)) << *told;
}

TEST_P(GameClientDeliveryThreads, AConnectionEndedWithAFrameCutShortIsResetAndSaysSo) {
    // Servers busy for longer than the test, so that the system holds the start of a request that it cannot send.
    AnsweringServer full({.delay = 20s});
    AnsweringServer quitting({.delay = 20s});
    ConnectTo(full);
    // The queued kind frames requests as the socket takes them, so its bound is reached with nothing cut.
    if (GetParam() == kDirect) {
        Run("request = ('r'):rep(2 ^ 20); for i = 1, 80 do if Net.IsConnected() then Net.SendMessage(i, request) end "
            "end");
        EXPECT_THAT(Hear(1), ElementsAre("disconnect"));
        EXPECT_EQ(Eval<std::string>("Net.disConnectMsg"), TcpClientBase::kBacklogFull);
    }

    ConnectTo(quitting);
    Send(12, 1 << 20);
    engine::FrameLoop::Shutdown();  // without a close
    const auto told = [](std::string_view cause) {
        return Contains(AllOf(HasSubstr("bytes sent on the game connection may not have arrived"), HasSubstr(cause)));
    };
    const std::vector<std::string> lines = TakeLines();
    EXPECT_EQ(quitting.AwaitEnds(1).at(0).how, "Connection reset by peer");
    EXPECT_THAT(lines, told("the game is closing"));
    if (GetParam() == kDirect) {
        EXPECT_EQ(full.AwaitEnds(1).at(0).how, "Connection reset by peer");
        EXPECT_THAT(lines, told(TcpClientBase::kBacklogFull));
    }
}

TEST_P(GameClientDeliveryThreads, TheBoundEndsAConnectionWhoseFramesAreWholeCleanlyAndTheSystemDeliversThem) {
    // Frames of 256 bytes, which the system takes whole, to a server that begins to read and answer 10 s later.
    AnsweringServer late({.delay = 10s});
    ConnectTo(late);
    SetGlobal("body", std::string(243, 'b'));
    EXPECT_TRUE(RunUntil(
        [] {
            Run("for i = 1, 4096 do if not Net.IsConnected() then break end; Net.SendMessage(5, body) end");
            return Eval<int>("#heard") > 0;
        },
        120s));
    EXPECT_THAT(Hear(1), ElementsAre("disconnect"));
    EXPECT_EQ(Eval<std::string>("Net.disConnectMsg"), TcpClientBase::kBacklogFull);

    const AnsweringServer::Record ended = late.AwaitEnds(1).at(0);
    EXPECT_TRUE(ended.clean) << ended.how;
    // The direct kind's backlog keeps the system's buffers full, so that they hold 16,690 frames here, of which a
    // reset let the first five hundred through. The queued kind frames requests as the socket takes them, so what the
    // system holds when the bound is reached varies, and its queue is dropped with the connection.
    EXPECT_GT(ended.messages.size(), GetParam() == kDirect ? 1000u : 0u);
    if (GetParam() == kDirect) {
        EXPECT_THAT(TakeLines(), Contains(AllOf(HasSubstr("bytes sent on the game connection may not have arrived"),
                                                HasSubstr(TcpClientBase::kBacklogFull))));
    }
}

TEST_P(GameClientDeliveryThreads, AClosedConnectionThatThePeerResetsSaysAtOnceWhatMayNotHaveArrived) {
    Connect();
    server_.LimitReceiveBuffer(64 << 10);
    Send(4, 1 << 20);
    Run("Net.Close()");
    server_.ReadEndAndCrash(1 << 20, 1s);  // a quarter
    const auto reset = Now();
    const auto told = [](const std::string& line) { return line.find("may not have arrived") != line.npos; };
    std::vector<std::string> lines;
    ASSERT_TRUE(RunUntil([&] {
        std::ranges::move(TakeLines(), std::back_inserter(lines));
        return std::ranges::any_of(lines, told);
    }));
    EXPECT_LT(Now() - reset, TcpClientBase::HEARTBEAT_DELAY);
    const std::string line = *std::ranges::find_if(lines, told);
    EXPECT_THAT(line,
                HasSubstr("bytes sent on a closed game connection may not have arrived: Connection reset by peer"));
    EXPECT_GE(std::stoul(line), 2u << 20) << line;
}

TEST_P(GameClientDeliveryThreads, AClosedConnectionGivesItsRoomToTheOpenOne) {
    AnsweringServer slow({.bytesPerSecond = 256 << 10});
    ConnectTo(slow);
    Send(62, 1 << 20);
    Run("Net.Close()");

    // With what the closed connection holds, more than the bound.
    AnsweringServer healthy({});
    ConnectTo(healthy);
    Send(1, 48 << 20);
    EXPECT_TRUE(RunUntil([&] { return healthy.Messages() == 1; }));
    EXPECT_TRUE(Eval<bool>("Net.IsConnected()")) << Eval<std::string>("Net.disConnectMsg");
    Run("Net.Close()");
    EXPECT_EQ(healthy.AwaitEnds(1).at(0).messages, Commands(1));
    const AnsweringServer::Record cut = slow.AwaitEnds(1).at(0);
    EXPECT_LT(cut.messages.size(), 62u);
    EXPECT_EQ(cut.how, "Connection reset by peer");
    EXPECT_THAT(TakeLines(), Contains(AllOf(HasSubstr("bytes sent on a closed game connection may not have arrived"),
                                            HasSubstr("the open connection needs its room"))));
}

TEST_P(GameClientDeliveryThreads, FortyConnectionsClosedWithRequestsWaitingLeaveThreadsAndDescriptorsBounded) {
    // It reads a connection's requests in a second, and sees at once when one ends.
    AnsweringServer server({.bytesPerSecond = 4 << 20});
    ConnectTo(server);
    Run("Net.Close()");
    server.AwaitEnds(1);
    // Each connection that the server has open holds a thread and a socket of its own there.
    const auto clientsOwn = [&] { return CountThreadsAndDescriptors() - 2 * server.Open(); };
    const std::size_t before = clientsOwn();
    std::size_t most = before;
    for (int connection = 0; connection < 40; ++connection) {
        ConnectTo(server);
        Send(4, 1 << 20);
        Run("Net.Close()");
        most = std::max(most, clientsOwn());
    }
    // A thread and a socket, with the four descriptors that it holds, and the event that wakes a delivery's waits, for
    // each connection that is open or being delivered. Those given up on take a moment to end, so the bound is loose;
    // without one, all forty were open.
    EXPECT_LE(most - before, 7 * (ClosingConnections::kMaxClosing + 1));
    server.AwaitEnds(41);
    EXPECT_TRUE(RunUntil([&] { return CountThreadsAndDescriptors() <= before; }));
}

TEST_P(GameClientDeliveryThreads, WhatTinyRequestsHoldInMemoryStaysNearTheBound) {
    Connect();  // to a server that never reads, but speaks, so that it is not left for its silence
    std::atomic<bool> speaking = true;
    auto speaker = std::async(std::launch::async, [&] {
        for (int stamp = 1; speaking; ++stamp) {
            server_.Write(GameFrame{9, stamp, ""}.Wire());
            for (int wait = 0; speaking && wait < 50; ++wait) std::this_thread::sleep_for(10ms);
        }
    });
    Run("function SocketClientLua.DataIn() end; request = ('r'):rep(16)");
    const std::size_t before = engine::UsedHeapBytes();
    std::size_t peak = before;
    ASSERT_TRUE(RunUntil([&] {
        Run("for i = 1, 20000 do if not Net.IsConnected() then break end; Net.SendMessage(5, request) end");
        peak = std::max(peak, engine::UsedHeapBytes());
        return Eval<int>("#heard") > 0;
    }));
    speaking = false;
    speaker.get();
    EXPECT_THAT(Hear(1), ElementsAre("disconnect"));
    // A sanitizer's build may send too slowly to reach the bound before the socket's time-out.
    EXPECT_THAT(Eval<std::string>("Net.disConnectMsg"),
                testing::AnyOf(std::string(TcpClientBase::kBacklogFull), HasSubstr("took nothing for 15 s")));
    // A string for each frame held twice the bound and more.
    EXPECT_LT(peak - before, TcpClientBase::kMaxUnsentBytes * 5 / 4);
}

TEST_P(GameClientDeliveryThreads, AServerThatFloodsTinyFramesHoldsUpNoFrameAndLittleMemory) {
    Connect();
    std::atomic<bool> flooding = true;
    auto flood = std::async(std::launch::async, [&] {
        std::string frames;
        for (int stamp = 1; stamp <= 1000; ++stamp) frames += GameFrame{9, 0, std::string(16, 'f')}.Wire();
        int sent = 0;
        for (; flooding; ++sent) server_.Write(frames);
        return sent;
    });
    Run("count = 0; function SocketClientLua.DataIn() count = count + 1 end");
    const std::size_t before = ResidentBytes();
    std::size_t peak = before;
    auto longestFrame = 0ns;
    for (const auto start = Now(); Now() - start < 3s;) {
        const auto frameStart = Now();
        RunFrames();
        longestFrame = std::max(longestFrame, Now() - frameStart);
        peak = std::max(peak, ResidentBytes());
    }
    flooding = false;
    Run("Net.Close()");
    EXPECT_GT(flood.get(), 0);
    EXPECT_GT(Eval<int>("count"), 0);
    // Loose, for the sanitizers: without a bound on what waits, a frame took seconds, and memory grew by gigabytes.
    EXPECT_LT(longestFrame, 1s);
    EXPECT_LT(peak - before, 256u << 20);
}

TEST_P(GameClientDeliveryThreads, WhileTheMainThreadIsBusyWhatWaitsForItKeepsToTheBoundAtEveryFrame) {
    Connect();
    Run("count = 0; function SocketClientLua.DataIn() count = count + 1 end");
    const auto repeated = [](const GameFrame& frame, int count, bool compressed) {
        std::string frames;
        for (int copy = 0; copy < count; ++copy) frames += frame.Wire(compressed);
        return frames;
    };
    // Thousands of frames in one read, and frames of 4 KiB that inflate to 4 MiB, sixteen to a read.
    struct Flood {
        std::string frames;
        int total;
    };
    const Flood floods[] = {
        {repeated(GameFrame{9, 0, std::string(16, 't')}, 6000, false), 6000},
        {repeated(GameFrame{9, 0, Deflated(std::string(4 << 20, 'i'))}, 48, true), 48},
    };
    for (const Flood& flood : floods) {
        const std::string& frames = flood.frames;
        const int total = flood.total;
        Run("count = 0");
        const std::size_t before = engine::UsedHeapBytes();
        auto writing = std::async(std::launch::async, [&] { server_.Write(frames); });
        std::this_thread::sleep_for(3s);  // the main thread is busy, and the receive thread reads all it may
        const std::size_t grown = engine::UsedHeapBytes() - std::min(before, engine::UsedHeapBytes());
        RunFrames();
        EXPECT_LE(Eval<int>("count"), static_cast<int>(TcpClientBase::kMaxWaitingFrames));
        // One frame more than the bound may wait, and what is read but not unframed yet.
        EXPECT_LT(grown, TcpClientBase::kMaxWaitingBytes * 3 / 2) << total;
        EXPECT_TRUE(RunUntil([&] { return Eval<int>("count") == total; }));
        writing.get();
    }
}

TEST_P(GameClientDeliveryThreads, QuittingDropsWhatWaitsAndSaysThatTheGameIsClosing) {
    Connect();
    Send(12, 1 << 20);
    Run("Net.Close()");
    engine::FrameLoop::Shutdown();
    EXPECT_THAT(TakeLines(), Contains(AllOf(HasSubstr("bytes sent on a closed game connection may not have arrived"),
                                            HasSubstr("the game is closing"))));
}

using GameClientWithoutInit = ScriptTest;

TEST_F(GameClientWithoutInit, DoesNothing) {
    Run(R"(local Net = TcpGameClientForLua
           Net.Connect('127.0.0.1', 1); Net.SendMessage(1, 'x'); Net.Close(); Net.Clear()
           Net.AddDataPacketListener(1, print); Net.RemoveDataPacketListener(1, print)
           assert(Net() and not Net.IsConnected() and Net.netDelay == 0 and Net.disConnectMsg == ''))");
    EXPECT_THAT(TakeLines(), Not(Contains(HasSubstr("127.0.0.1"))));
}

}  // namespace
}  // namespace orvane::test
