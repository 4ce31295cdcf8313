/*
 * Runs the shared game client against a server in the same process. Requests go out first, then
 * the loop ticks until as many replies have come as are expected, and their order and beginnings
 * are compared.
 */
#include "app/ticks/TickManager.h"
#include "devhost/GameServer.h"
#include "net/MsgPackSerializeHelp.h"
#include "net/tcp/TcpGameClients.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using GameServerThreads = EngineTest;

TEST_F(GameServerThreads, AnswersTheFrameworksRequestsAndEchoesABurstWhileItsRepliesWait) {
    const devhost::GameServer server(0);
    TcpClientBase& client = TcpGameClientX::GetIns();
    std::vector<std::string> replies;
    client.dataInCallBack = [&](int cmd, const FrameBody& body) {
        // Twenty bytes are enough to tell replies apart and keep the megabyte echoes out of a
        // failure message.
        replies.push_back(engine::Format("{0}:{1}", cmd, body->substr(0, 20)));
    };
    client.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(RunUntil([&] { return client.isConnected(); }));

    client.Send(266, std::nullopt);
    client.Send(263, std::nullopt);
    client.Send(769, MsgPackSerializeHelp::Serialize(MsgPackMap{{"tsi", "1001"}}));
    client.Send(769, "x");
    std::vector<std::string> expected{"266:{}", "264:{}", R"(770:{"tsi":"1001"})", R"(770:{"errMsg":"the reque)"};
    for (int count = 0; count < 12; ++count) {
        // Twelve bodies of 1 MiB are sent before the loop below begins to tick, so their echoes
        // pile up.
        client.Send(5, std::string(1 << 20, 'e'));
        expected.push_back("5:" + std::string(20, 'e'));
    }
    EXPECT_TRUE(RunUntil([&] {
        TickManager::ins().Update(kStep);
        return replies.size() >= expected.size();
    }));
    EXPECT_EQ(replies, expected);
}

}  // namespace
}  // namespace orvane::test
