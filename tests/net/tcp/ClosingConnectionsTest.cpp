#include <chrono>
#include <iterator>
#include <memory>

#include "net/tcp/ClosingConnections.h"
#include "net/tcp/TcpBuffer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;

using ClosingConnectionsThreads = EngineTest;

TEST_F(ClosingConnectionsThreads, AConnectionHandedOverWithAFrameCutShortIsResetAndSaysSo) {
    // As when a writer's frame is refused while the connection closes: the system took the start of the frame, and
    // there is no room for the rest.
    LoopbackServer server;  // it reads nothing
    auto socket = std::make_unique<TcpSocket>();
    socket->Connect({.host = "127.0.0.1", .port = server.Port()}, {});
    server.Accept();
    SendAllowance noRoom(0);
    auto backlog = std::make_unique<SendBacklog>(noRoom, &TcpBuffer::FrameSize);
    const std::string frame = TcpBuffer::TransBytes(1, std::string(1 << 20, 'f'), 1);
    while (backlog->Send(*socket, frame)) {
    }
    ASSERT_TRUE(backlog->Broken());

    ClosingConnections closing("test connection", 15s);
    closing.Add(std::move(socket), std::move(backlog));
    EXPECT_TRUE(server.AwaitReset(5s));
    std::vector<std::string> lines;
    EXPECT_TRUE(RunUntil([&] {
        std::ranges::move(TakeLines(), std::back_inserter(lines));
        return !lines.empty();
    }));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("bytes sent on a closed test connection may not have arrived: a frame was "
                                             "cut short")));
}

}  // namespace
}  // namespace orvane::test
