#include "net/HttpLoader.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

namespace orvane::test {
namespace {

class Target final : public engine::Component {};

using HttpLoaderThreads = EngineTest;

TEST_F(HttpLoaderThreads, CallsBackWithTheFinishedDownloadUnlessItsTargetIsGone) {
    const WebServer server;
    const auto object = engine::SceneObject::Create("Loader");
    const auto target = object->Add<Target>();
    const auto doomed = object->Add<Target>();
    std::vector<std::string> results;
    const auto note = [&](engine::Download& done) { results.push_back(done.HasFailed() ? "failed" : done.Bytes()); };

    HttpLoader::loader(*doomed, server.Put("abandoned", "late"), note);
    doomed->DestroyNow();
    HttpLoader::loader(*target, server.Put("file", "text"), note);
    HttpLoader::loader(*target, server.Address("missing"), note);
    HttpLoader::loader(*target, server.Address("post/raw"), "bytes", nullptr);
    HttpLoader::loader(*target, server.Address("post/form"), engine::Form().Add("a", "b"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return results.size() >= 2 && server.Requests("post").size() == 2; }));
    EXPECT_THAT(results, testing::UnorderedElementsAre("text", "failed"));
    EXPECT_EQ(server.Requests("raw").at(0).body, "bytes");
    EXPECT_EQ(server.Requests("form").at(0).body, "a=b");
}

}  // namespace
}  // namespace orvane::test
