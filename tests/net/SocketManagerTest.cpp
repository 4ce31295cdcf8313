#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <iterator>
#include <thread>

#include "engine/core/Memory.h"
#include "engine/core/frame/FrameLoop.h"
#include "net/SocketManager.h"
#include "support/AnsweringServer.h"
#include "support/LoopbackServer.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using engine::Format;
using testing::StartsWith;
using testing::UnorderedElementsAre;

std::chrono::steady_clock::time_point Now() {
    return std::chrono::steady_clock::now();
}

/// What a sanitizer's shadow, its quarantine of freed blocks and its margins around live ones add to the memory that a
/// test sees.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr std::size_t kSanitizerSlack = 512 << 20;
#else
constexpr std::size_t kSanitizerSlack = 0;
#endif
#else
constexpr std::size_t kSanitizerSlack = 0;
#endif

std::string Message(std::string_view payload) {
    std::string frame;
    for (int shift = 0; shift < 32; shift += 8) frame += static_cast<char>(payload.size() >> shift);
    return frame + std::string(payload);
}

class SocketManagerThreads : public ScriptTest {
protected:
    SocketManagerThreads() {
        SetGlobal("port", server_.Port());
        Run(R"(Socket, heard = SocketManager.instance, {}
               Socket:Init()
               for _, name in ipairs{'CONNECT', 'DATA', 'CLOSE', 'ERROR'} do
                   EventManager.AddListener(Socket, SocketManager['SOCKET_' .. name], 'test', function(data)
                       local value = data and data[1]
                       heard[#heard + 1] = name .. (value and ' ' .. (name == 'DATA' and value:ToBytes() or value) or '')
                   end)
               end)");
    }

    void Connect() {
        Run("Socket:Connect('127.0.0.1', port)");
        server_.Accept();
        ASSERT_THAT(Hear(1), ElementsAre("CONNECT"));
    }
    static void ConnectTo(const AnsweringServer& server) {
        Run(Format("Socket:Connect('127.0.0.1', {0})", server.Port()));
        ASSERT_THAT(Hear(1), ElementsAre("CONNECT"));
    }

    /// Drains the bus until the scripts have heard this many events, and takes them.
    static std::vector<std::string> Hear(int count) {
        EXPECT_TRUE(RunUntil([&] { return Run("EventManager.instance:Update()"), Eval<int>("#heard") >= count; }));
        auto heard = Eval<std::vector<std::string>>("heard");
        Run("heard = {}");
        return heard;
    }

    std::vector<std::string> AwaitErrors() {
        std::vector<std::string> errors;
        EXPECT_TRUE(RunUntil([&] { return !(errors = TakeErrors()).empty(); }));
        return errors;
    }

    LoopbackServer server_;
};

TEST_F(SocketManagerThreads, MessagesArriveWholeAndAPartOfOneNeverJoinsTheNextConnection) {
    Connect();
    const std::string large(100'000, 'x');
    server_.Write(Message("one") + Message("") + Message(large).substr(0, 3));
    EXPECT_THAT(Hear(2), ElementsAre("DATA one", "DATA "));
    server_.Write(Message(large).substr(3) + Message("unfinished").substr(0, 6));
    EXPECT_TRUE(Hear(1).at(0) == "DATA " + large);

    Connect();
    server_.Write(Message("fresh"));
    EXPECT_THAT(Hear(1), ElementsAre("DATA fresh"));
}

TEST_F(SocketManagerThreads, MessagesLeaveInOrderEvenWhenTheServerIsSlowToRead) {
    Connect();
    Run("for i = 1, 200 do buffer = ByteBuffer(tostring(i % 10):rep(50000)); Socket:SendMessage(buffer) end");
    EXPECT_THAT(ErrorOf("buffer:ToBytes()"), HasSubstr("closed"));
    for (int number = 1; number <= 200; ++number) {
        ASSERT_TRUE(server_.Read(50'004) == Message(std::string(50'000, '0' + number % 10))) << number;
    }

    Run("Socket:SendMessage(ByteBuffer('bye')); Socket:Close(); Socket:SendMessage(ByteBuffer('late'))");
    EXPECT_EQ(server_.Read(99), Message("bye"));
    EXPECT_THAT(TakeErrors(), ElementsAre("client.connected----->>false"));
}

TEST_F(SocketManagerThreads, WhatWasSentArrivesWholeAfterCloseAndTheServerSeesACleanEnd) {
    // A server that reads late and answers each message, so that answers reach a socket that is being closed.
    const std::pair<int, int> cases[] = {
        {12, 1 << 20},   // more than the system holds: most of it waits at Close
        {12, 16 << 10},  // all of it in the system's buffers at Close
    };
    for (const auto& [count, size] : cases) {
        AnsweringServer server({.framing = AnsweringServer::Framing::Script, .delay = 300ms});
        ConnectTo(server);
        SetGlobal("size", size);
        SetGlobal("count", count);
        const auto start = Now();
        Run("for i = 1, count do Socket:SendMessage(ByteBuffer(('m'):rep(size))) end; Socket:Close()");
        EXPECT_LT(Now() - start, 5s) << size;  // no wait for the server; a sanitizer slows the copies alone
        EXPECT_THAT(Hear(1), ElementsAre("CLOSE"));

        const AnsweringServer::Record ended = server.AwaitEnds(1).at(0);
        EXPECT_EQ(ended.messages, std::vector<int>(count, size)) << size;
        EXPECT_TRUE(ended.clean) << size << ": " << ended.how;
    }
}

TEST_F(SocketManagerThreads, WhatWaitsToBeSentEndsTheConnectionPastItsBound) {
    // Small messages, which must cost what their bytes do, first, while the process holds little; then large ones.
    const std::pair<int, int> cases[] = {{16, 20'000}, {64 << 10, 32}};
    for (const auto& [size, perFrame] : cases) {
        Connect();  // a server that never reads
        SetGlobal("message", std::string(size, 'm'));
        SetGlobal("perFrame", perFrame);
        const std::size_t before = ResidentBytes();
        std::size_t peak = before;
        auto longestFrame = 0ns;
        // A sanitizer takes a minute to send the small ones.
        for (const auto end = Now() + 150s; Eval<int>("#heard") < 2 && Now() < end;) {
            const auto start = Now();
            Run("for i = 1, perFrame do\n"
                "    local client = Socket.client  -- the connection's thread may end it meanwhile\n"
                "    if not (client and client.Connected) then break end\n"
                "    Socket:SendMessage(ByteBuffer(message))\n"
                "end");
            longestFrame = std::max(longestFrame, Now() - start);
            peak = std::max(peak, ResidentBytes());
            RunFrames();
            Run("EventManager.instance:Update()");
        }
        EXPECT_THAT(Hear(2), ElementsAre("CLOSE", "ERROR " + std::string(SocketManager::kBacklogFull))) << size;
        EXPECT_THAT(AwaitErrors(), ElementsAre("Error: Connection was closed by the server -> " +
                                               std::string(SocketManager::kBacklogFull)));
        // Without a bound the client kept gigabytes, and a frame took a second; with a bound on bytes alone, small
        // messages cost three times what they should.
        EXPECT_LT(peak - before, (128U << 20) + kSanitizerSlack) << size;
        EXPECT_LT(longestFrame, 1s) << size;
    }
}

TEST_F(SocketManagerThreads, ADrainThatHoldsRoomNeverEndsAHealthyNewConnection) {
    AnsweringServer slow({.framing = AnsweringServer::Framing::Script, .bytesPerSecond = 256 << 10});
    ConnectTo(slow);
    Run("for i = 1, 62 do Socket:SendMessage(ByteBuffer(('s'):rep(2 ^ 20))) end; Socket:Close()");
    EXPECT_THAT(Hear(1), ElementsAre("CLOSE"));

    AnsweringServer healthy({.framing = AnsweringServer::Framing::Script});
    ConnectTo(healthy);
    Run("Socket:SendMessage(ByteBuffer(('h'):rep(12 * 2 ^ 20))); Socket:Close()");
    EXPECT_THAT(Hear(1), ElementsAre("CLOSE"));
    const AnsweringServer::Record ended = healthy.AwaitEnds(1).at(0);
    EXPECT_EQ(ended.messages, std::vector<int>{12 << 20});
    EXPECT_TRUE(ended.clean) << ended.how;
    EXPECT_THAT(TakeLines(), Contains(AllOf(HasSubstr("bytes sent on a closed script socket may not have arrived"),
                                            HasSubstr("the open connection needs its room"))));
}

TEST_F(SocketManagerThreads, AFloodHoldsUpNoFrameAndIsHeardInOrderBeforeTheEnd) {
    Connect();
    Run("count = 0\n"
        "EventManager.RemoveListener(Socket, SocketManager.SOCKET_DATA, 'test')\n"
        "EventManager.AddListener(Socket, SocketManager.SOCKET_DATA, 'count', function(data)\n"
        "    count = count + 1; assert(tonumber(data[1]:ToBytes()) == count)\n"
        "end)\n"
        "Looper.OnFrame(function() EventManager.instance:Update() end)");
    // 16-byte messages, as fast as the client takes them, for three seconds; then the server hangs up.
    auto flood = std::async(std::launch::async, [&] {
        int sent = 0;
        for (const auto end = Now() + 3s; Now() < end;) {
            std::string messages;
            for (int message = 0; message < 4096; ++message) messages += Message(Format("{0:16}", ++sent));
            server_.Write(messages);
        }
        server_.HangUp();
        return sent;
    });
    const std::size_t before = ResidentBytes();
    std::size_t peak = before;
    auto longestFrame = 0ns;
    auto last = Now();
    EXPECT_TRUE(RunUntil([&] {
        longestFrame = std::max(longestFrame, Now() - last);
        last = Now();
        peak = std::max(peak, ResidentBytes());
        return Eval<int>("#heard") >= 2;
    }));
    EXPECT_THAT(Hear(2), ElementsAre("CLOSE", "ERROR bytesRead < 1"));
    EXPECT_EQ(Eval<int>("count"), flood.get());
    EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr("bytesRead < 1")));
    // Without a bound on what waits, one frame lasted the whole flood.
    EXPECT_LT(peak - before, (128U << 20) + kSanitizerSlack);
    EXPECT_LT(longestFrame, 1s);
}

TEST_F(SocketManagerThreads, EveryWholeMessageOfAFloodThatEndsIsHeardBeforeTheEnd) {
    // A listener slow enough that the client's thread sees places free while the scripts still take messages.
    Run("count = 0\n"
        "EventManager.RemoveListener(Socket, SocketManager.SOCKET_DATA, 'test')\n"
        "EventManager.AddListener(Socket, SocketManager.SOCKET_DATA, 'count', function(data)\n"
        "    count = count + 1; assert(tonumber(data[1]:ToBytes():sub(1, 16)) == count)\n"
        "    local done = os.clock() + 0.00001; while os.clock() < done do end\n"
        "end)");
    int rounds = 0;
    for (const auto end = Now() + 60s; rounds < 300 && Now() < end; ++rounds) {
        // Past the bound on how many wait, or on their bytes, so that whole messages still wait in the client when
        // it reads the end.
        const bool large = rounds % 4 == 3;
        const std::size_t size = large ? 16 << 10 : 16;
        const int count =
            (large ? 1'100 : static_cast<int>(SocketManager::kMaxWaitingMessages) + 100) + rounds % 97 * 5;
        Connect();
        Run("count = 0");
        auto flood = std::async(std::launch::async, [&] {
            std::string messages;
            for (int number = 1; number <= count; ++number) {
                messages += Message(Format("{0:16}", number) + std::string(size - 16, 'f'));
            }
            server_.Write(messages);
            server_.HangUp();
        });
        EXPECT_THAT(Hear(2), ElementsAre("CLOSE", "ERROR bytesRead < 1")) << rounds;
        flood.get();
        ASSERT_EQ(Eval<int>("count"), count) << rounds;
        EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr("bytesRead < 1")));
    }
    EXPECT_GE(rounds, 20);
}

TEST_F(SocketManagerThreads, AListenerThatDrainsTheBusItselfHearsEveryMessage) {
    Connect();
    Run("count = 0\n"
        "EventManager.RemoveListener(Socket, SocketManager.SOCKET_DATA, 'test')\n"
        "EventManager.AddListener(Socket, SocketManager.SOCKET_DATA, 'count', function(data)\n"
        "    count = count + 1; assert(tonumber(data[1]:ToBytes()) == count)\n"
        "    EventManager.instance:Update()\n"
        "end)");
    std::string messages;
    for (int number = 1; number <= 300; ++number) messages += Message(std::to_string(number));
    server_.Write(messages);
    EXPECT_TRUE(RunUntil([] { return Run("EventManager.instance:Update()"), Eval<int>("count") == 300; }));
}

TEST_F(SocketManagerThreads, WhatAnEndedConnectionLeftOnTheBusHoldsUpNoOtherConnection) {
    // One message short of the bound waits for the scripts, and the connection ends.
    Connect();
    std::string messages;
    for (std::size_t message = 1; message < SocketManager::kMaxWaitingMessages; ++message) messages += Message("old");
    server_.Write(messages);
    server_.HangUp();
    EXPECT_TRUE(RunUntil([] { return Eval<bool>("Socket.client == nil"); }));

    // The next connection reads past all that, and so reaches its end, while the scripts have taken nothing yet.
    Run("Socket:Connect('127.0.0.1', port)");
    server_.Accept();
    server_.Write(Message("new") + Message("newer"));
    server_.HangUp();
    EXPECT_TRUE(RunUntil([] { return Eval<bool>("Socket.client == nil"); }));

    std::vector<std::string> expected(SocketManager::kMaxWaitingMessages - 1, "DATA old");
    for (const char* event :
         {"CLOSE", "ERROR bytesRead < 1", "CONNECT", "DATA new", "DATA newer", "CLOSE", "ERROR bytesRead < 1"}) {
        expected.emplace_back(event);
    }
    EXPECT_TRUE(Hear(static_cast<int>(expected.size())) == expected);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bytesRead < 1"), HasSubstr("bytesRead < 1")));
}

TEST_F(SocketManagerThreads, AFailedWriteEndsTheConnectionWhileItsReadingWaitsOnTheBound) {
    Connect();
    const std::size_t count = SocketManager::kMaxWaitingMessages + 100;
    std::string messages;
    for (std::size_t message = 0; message < count; ++message) messages += Message("in!");
    server_.Write(messages);
    // The server reads nothing, and then crashes, with megabytes on their way to it.
    Run("for i = 1, 8 do Socket:SendMessage(ByteBuffer(('o'):rep(4 * 2 ^ 20))) end");
    server_.Reset();

    std::vector<std::string> errors = AwaitErrors();
    const std::string_view writing = "Error: SocketManager._OnWrite -> ";
    ASSERT_THAT(errors.at(0), StartsWith(writing));
    const std::string cause = errors[0].substr(writing.size());
    EXPECT_TRUE(Eval<bool>("not (Socket.client and Socket.client.Connected)"));
    Run("Socket:SendMessage(ByteBuffer('late'))");

    // What arrived before the failure is still heard, and then the end.
    std::vector<std::string> heard;
    EXPECT_TRUE(RunUntil([&] {
        Run("EventManager.instance:Update()");
        heard = Eval<std::vector<std::string>>("heard");
        return !heard.empty() && heard.back().starts_with("ERROR");
    }));
    ASSERT_GE(heard.size(), 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end() - 2, "DATA in!"), std::ssize(heard) - 2);
    EXPECT_THAT(std::vector(heard.end() - 2, heard.end()), ElementsAre("CLOSE", "ERROR " + cause));
    // The connection's thread and the main thread write their lines in either order.
    EXPECT_TRUE(RunUntil([&] {
        std::ranges::move(TakeErrors(), std::back_inserter(errors));
        return errors.size() >= 3;
    }));
    EXPECT_THAT(errors, UnorderedElementsAre(errors[0], "client.connected----->>false",
                                             "Error: Connection was closed by the server -> " + cause));
}

TEST_F(SocketManagerThreads, EveryMessageThatTheSystemReceivedIsHeardThoughAWriteEndsTheConnection) {
    Run("count = 0\n"
        "EventManager.RemoveListener(Socket, SocketManager.SOCKET_DATA, 'test')\n"
        "EventManager.AddListener(Socket, SocketManager.SOCKET_DATA, 'count', function(data)\n"
        "    assert(data[1]:ToBytes():byte() == count % 251); count = count + 1\n"
        "end)");
    std::string messages;
    for (int number = 0; number < 20'000; ++number)
        messages += Message(std::string(1, static_cast<char>(number % 251)));
    // The server sends them all, waits until the client's system has them, and then ends or crashes, while the
    // scripts send a message each frame and take none.
    const std::pair<std::string, std::function<void()>> ends[] = {{"ends", [&] { server_.HangUp(); }},
                                                                  {"crashes", [&] { server_.Reset(); }}};
    for (const auto& [how, end] : ends) {
        Connect();
        Run("count = 0");
        server_.Write(messages);
        server_.AwaitAcknowledged();
        end();
        EXPECT_TRUE(RunUntil([] {
            Run("local client = Socket.client\n"
                "if client and client.Connected then Socket:SendMessage(ByteBuffer(('s'):rep(1024))) end");
            return Eval<bool>("not (Socket.client and Socket.client.Connected)");
        })) << how;

        EXPECT_THAT(Hear(2), ElementsAre("CLOSE", StartsWith("ERROR "))) << how;
        EXPECT_EQ(Eval<int>("count"), 20'000) << how;
        TakeErrors();
    }
}

TEST_F(SocketManagerThreads, AFloodOfLargeMessagesCostsAFewTimesTheBound) {
    Connect();
    Run("EventManager.RemoveListener(Socket, SocketManager.SOCKET_DATA, 'test')\n"
        "EventManager.AddListener(Socket, SocketManager.SOCKET_DATA, 'idle', function() end)\n"
        "Looper.OnFrame(function() EventManager.instance:Update() end)");
    constexpr int kMessages = 4'000;  // 250 MiB
    auto flood = std::async(std::launch::async, [&] {
        const std::string message = Message(std::string(64 << 10, 'f'));
        for (int sent = 0; sent < kMessages; ++sent) server_.Write(message);
        server_.HangUp();
    });
    const std::size_t before = ResidentBytes();
    const std::size_t heapBefore = engine::UsedHeapBytes();
    std::size_t peak = before;
    std::size_t heapPeak = heapBefore;
    EXPECT_TRUE(RunUntil([&] {
        peak = std::max(peak, ResidentBytes());
        heapPeak = std::max(heapPeak, engine::UsedHeapBytes());
        return Eval<int>("#heard") >= 1;
    }));
    flood.get();
    EXPECT_THAT(Hear(2), ElementsAre("CLOSE", "ERROR bytesRead < 1"));
    // What waits for the scripts, at most the bound, and what the scripts dropped and have not collected yet.
    const std::size_t most = 4 * SocketManager::kMaxWaitingBytes;
    EXPECT_LT(heapPeak - heapBefore, most);
    EXPECT_LT(peak - before, most + kSanitizerSlack);
    EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr("bytesRead < 1")));
}

TEST_F(SocketManagerThreads, EachFailureClosesAndThenTellsWhy) {
    const std::pair<std::string, std::function<void()>> failures[] = {
        {"bytesRead < 1", [&] { server_.HangUp(); }},
        {"Connection reset", [&] { server_.Reset(); }},
        {"Not a message length: -1", [&] { server_.Write("\xff\xff\xff\xff"); }},
        {"Not a message length: 16777217",
         [&] {
             server_.Write({"\x01\0\0\x01", 4});
         }},
        {"Connection refused", [] { Run(Format("Socket:Connect('127.0.0.1', {0})", LoopbackServer::DeadPort())); }},
    };
    for (const auto& [cause, fail] : failures) {
        Connect();
        Run("Socket.isLogin = true; assert(Socket.client.Connected)");
        fail();
        EXPECT_THAT(Hear(2), ElementsAre("CLOSE", StartsWith("ERROR " + cause)));
        EXPECT_THAT(AwaitErrors(), ElementsAre(StartsWith("Error: Connection was closed by the server -> " + cause)));
        EXPECT_TRUE(Eval<bool>("Socket.client == nil and not Socket.isLogin"));
    }
}

TEST_F(SocketManagerThreads, AClosedOrReplacedClientIsNeverHeardOfAgainAndLeavesNothingBehind) {
    Connect();
    Run("Socket:Close(); Socket:Close()");
    EXPECT_THAT(Hear(1), ElementsAre("CLOSE"));
    const std::size_t before = CountThreadsAndDescriptors();

    LoopbackServer deaf;
    deaf.StopAnswering();
    Run(Format("for i = 1, 100 do Socket:Connect('localhost', {0}); Socket:Reconnect() end Socket:Despose()",
               deaf.Port()));
    EXPECT_EQ(Hear(101), std::vector<std::string>(101, "CLOSE"));
    const std::size_t ofDeafServer = 2;
    EXPECT_TRUE(RunUntil([&] { return CountThreadsAndDescriptors() <= before + ofDeafServer; }));
}

TEST_F(SocketManagerThreads, TheBoundEndsAConnectionWhoseMessagesAreWholeCleanlyAndTheSystemDeliversThem) {
    // Messages of 1,020 bytes, which the system takes whole, to a server that begins to read and answer 10 s later.
    AnsweringServer late({.framing = AnsweringServer::Framing::Script, .delay = 10s});
    ConnectTo(late);
    SetGlobal("message", std::string(1020, 'm'));
    EXPECT_TRUE(RunUntil(
        [] {
            Run("for i = 1, 4096 do\n"
                "    local client = Socket.client\n"
                "    if not (client and client.Connected) then break end\n"
                "    Socket:SendMessage(ByteBuffer(message))\n"
                "end");
            return Eval<bool>("not (Socket.client and Socket.client.Connected)");
        },
        120s));
    EXPECT_THAT(Hear(2), ElementsAre("CLOSE", "ERROR " + std::string(SocketManager::kBacklogFull)));
    AwaitErrors();

    const AnsweringServer::Record ended = late.AwaitEnds(1).at(0);
    EXPECT_TRUE(ended.clean) << ended.how;
    EXPECT_GT(ended.messages.size(), 1000u);  // a reset cut the first hundred short
    EXPECT_THAT(TakeLines(), Contains(HasSubstr("bytes sent on the script socket may not have arrived: the server is "
                                                "not taking the messages")));
}

TEST_F(SocketManagerThreads, AClosedConnectionThatThePeerResetsSaysAtOnceWhatMayNotHaveArrived) {
    Connect();
    server_.LimitReceiveBuffer(64 << 10);
    Run("for i = 1, 4 do Socket:SendMessage(ByteBuffer(('c'):rep(2 ^ 20))) end; Socket:Close()");
    server_.ReadEndAndCrash(1 << 20, 1s);  // a quarter
    const auto reset = Now();
    const auto told = [](const std::string& line) { return line.find("may not have arrived") != line.npos; };
    std::vector<std::string> lines;
    ASSERT_TRUE(RunUntil([&] {
        std::ranges::move(TakeLines(), std::back_inserter(lines));
        return std::ranges::any_of(lines, told);
    }));
    EXPECT_LT(Now() - reset, SocketManager::kLongestStall);
    const std::string line = *std::ranges::find_if(lines, told);
    EXPECT_THAT(line, HasSubstr("bytes sent on a closed script socket may not have arrived: Connection reset by peer"));
    EXPECT_GE(std::stoul(line), 2u << 20) << line;
}

TEST_F(SocketManagerThreads, AClosedConnectionWaitsForAServerThatBeginsToReadSecondsLater) {
    // One closed at once, whose server reads 7 s later; and one whose server has taken nothing for 16 s when it is
    // closed, more than the stall time, and reads a second after: its stall counts from the close.
    AnsweringServer soon({.framing = AnsweringServer::Framing::Script, .delay = 7s});
    AnsweringServer busy({.framing = AnsweringServer::Framing::Script, .delay = 17s});
    ConnectTo(soon);
    Run("for i = 1, 12 do Socket:SendMessage(ByteBuffer(('s'):rep(16 * 2 ^ 10))) end; Socket:Close()");
    EXPECT_THAT(Hear(1), ElementsAre("CLOSE"));
    ConnectTo(busy);
    const auto connected = Now();
    Run("for i = 1, 12 do Socket:SendMessage(ByteBuffer(('b'):rep(2 ^ 20))) end");
    ASSERT_TRUE(RunUntil([&] { return Now() - connected > SocketManager::kLongestStall + 1s; }));
    Run("Socket:Close()");

    for (const auto& [server, size] : {std::pair{&soon, 16 << 10}, {&busy, 1 << 20}}) {
        const AnsweringServer::Record ended = server->AwaitEnds(1).at(0);
        EXPECT_EQ(ended.messages, std::vector<int>(12, size));
        EXPECT_TRUE(ended.clean) << size << ": " << ended.how;
    }
    EXPECT_THAT(TakeLines(), Not(Contains(HasSubstr("may not have arrived"))));
}

TEST_F(SocketManagerThreads, AConnectionEndedWithAMessageCutShortIsResetAndSaysSo) {
    // Servers that read nothing for longer than the test, so that the system holds the start of a message that it
    // cannot send.
    Connect();
    Run("for i = 1, 80 do if Socket.client then Socket:SendMessage(ByteBuffer(('f'):rep(2 ^ 20))) end end");
    EXPECT_THAT(Hear(2), ElementsAre("CLOSE", "ERROR " + std::string(SocketManager::kBacklogFull)));
    // When the connection ends, not when the scripts next close or connect.
    EXPECT_TRUE(server_.AwaitReset(5s));
    AwaitErrors();
    EXPECT_THAT(TakeLines(), Contains(HasSubstr("bytes sent on the script socket may not have arrived: the server is "
                                                "not taking the messages")));

    AnsweringServer quitting({.framing = AnsweringServer::Framing::Script, .delay = 20s});
    ConnectTo(quitting);
    Run("for i = 1, 12 do Socket:SendMessage(ByteBuffer(('q'):rep(2 ^ 20))) end");
    engine::FrameLoop::Shutdown();  // without a close
    EXPECT_EQ(quitting.AwaitEnds(1).at(0).how, "Connection reset by peer");
    EXPECT_THAT(TakeLines(), Contains(HasSubstr("bytes sent on a closed script socket may not have arrived: the game "
                                                "is closing")));
}

}  // namespace
}  // namespace orvane::test
