#include "net/SocketManager.h"
#include "support/LoopbackServer.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using engine::Format;
using testing::StartsWith;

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

}  // namespace
}  // namespace orvane::test
