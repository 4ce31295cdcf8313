/*
 * Checks the blocking and the polling use of an HTTP stream against a local web server. The
 * constructor takes an address, the offset to start from and a time limit, and Read() then hands
 * out the body in order until it returns 0. With NoWait() the caller polls Answered() and
 * ReadArrived() instead. The tests for limits rely on a stream holding its connection until it is
 * destroyed.
 */
#include "engine/core/Threads.h"
#include "engine/web/HttpStream.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

namespace orvane::test {
namespace {

using engine::HttpStream;
using engine::WebError;
using namespace std::chrono_literals;

class HttpStreamThreads : public EngineTest {
protected:
    // Read() may fill only a part of the buffer, so just the first count bytes are appended. With
    // the default size, ten bytes need at least four reads.
    static std::string ReadAll(HttpStream& stream, std::size_t bufferSize = 3) {
        std::string all;
        std::string buffer(bufferSize, '\0');
        while (const std::size_t count = stream.Read(buffer)) all.append(buffer, 0, count);
        return all;
    }

    WebServer server_;
    // Declared after server_, because its initializer already puts a file on that server.
    const std::string address_ = server_.Put("file", "0123456789");
};

// From offset 4 of 10 bytes, 6 are left. Offset 10 is just past the end: the answer is 416, which
// names no first byte but still tells the total.
TEST_F(HttpStreamThreads, TellsWhereARangeLiesAlsoAfterARedirect) {
    server_.Misbehave("moved", {.redirectTo = address_});

    HttpStream rest(server_.Address("moved"), 4, 1min);
    EXPECT_EQ(rest.Status(), 206);
    EXPECT_EQ(rest.ContentLength(), 6);
    EXPECT_EQ(rest.Range().first, 4);
    EXPECT_EQ(rest.Range().total, 10);
    EXPECT_EQ(ReadAll(rest), "456789");

    const HttpStream beyond(address_, 10, 1min);
    EXPECT_EQ(beyond.Status(), 416);
    EXPECT_EQ(beyond.Range().first, std::nullopt);
    EXPECT_EQ(beyond.Range().total, 10);
}

TEST_F(HttpStreamThreads, KeepsTheOrderOfALargeBodyWhateverTheBuffer) {
    std::string bytes;
    // Running numbers make blocks differ, so that a swapped or repeated one shows.
    for (int number = 0; bytes.size() < 2'000'000; ++number) bytes += std::to_string(number);
    for (const std::size_t bufferSize : {10'007U, 1'500'000U}) {
        HttpStream stream(server_.Put("large", bytes), 0, 1min);
        EXPECT_TRUE(ReadAll(stream, bufferSize) == bytes);
    }
}

// A cut looks like a normal end to ReadAll(), without an exception. A stall first yields the 4
// bytes that came, and only the next read runs into the time limit.
TEST_F(HttpStreamThreads, DeliversWhatCameBeforeACutOrAStall) {
    server_.Misbehave("file", {.cutAfter = 4});
    HttpStream cut(address_, 0, 1min);
    EXPECT_EQ(ReadAll(cut), "0123");

    server_.Misbehave("file", {.stallAfter = 4});
    HttpStream stalled(address_, 0, 1s);
    std::string buffer(100, '\0');
    EXPECT_EQ(stalled.Read(buffer), 4U);
    EXPECT_THAT([&] { stalled.Read(buffer); }, ThrowsMessage<WebError>(HasSubstr("timed out")));
}

TEST_F(HttpStreamThreads, AStopRequestEndsTheWait) {
    server_.Misbehave("file", {.silent = true});
    // Nothing here asks for the stop: the jthread does so in its destructor and then joins. With a
    // limit of 24 hours, a stop that went unheard would hang the test.
    const std::jthread waiter = engine::StartThread(
        [&](const std::stop_token& stop) { EXPECT_THROW(HttpStream(address_, 0, 24h, stop), engine::WebInterrupted); });
    ASSERT_TRUE(RunUntil([&] { return !server_.Requests().empty(); }));
}

TEST_F(HttpStreamThreads, KeepsToTheConnectionLimitOfEachHost) {
    // Even a limit of 0 leaves one connection for each host, as the first stream shows.
    HttpStream::SetConnectionLimit(0);
    const WebServer other;
    {
        const HttpStream first(address_, 0, 1min);
        EXPECT_THAT([&] { HttpStream(address_, 0, 10ms); }, ThrowsMessage<WebError>(HasSubstr("free connection")));
        EXPECT_EQ(HttpStream(other.Address("none"), 0, 1min).Status(), 404);
    }
    EXPECT_EQ(HttpStream(address_, 0, 1min).Status(), 200);
}

// The first stream holds the only connection, so the second runs out of time while it waits for a
// free one.
TEST_F(HttpStreamThreads, WithoutPatienceNoCallWaitsAndTheTimeOutCountsAcrossCalls) {
    HttpStream::SetConnectionLimit(1);
    server_.Misbehave("file", {.stallAfter = 4});
    HttpStream first(address_, 0, 300ms, HttpStream::NoWait());
    HttpStream second(address_, 0, 300ms, HttpStream::NoWait());
    std::string buffer(100, '\0');

    ASSERT_TRUE(RunUntil([&] { return first.Answered(); }));
    EXPECT_EQ(first.Status(), 200);
    ASSERT_TRUE(RunUntil([&] { return first.ReadArrived(buffer) == 4U; }));
    // An empty optional means that nothing has arrived yet, as opposed to a count of bytes.
    EXPECT_EQ(first.ReadArrived(buffer), std::nullopt);

    // Each call returns at once, so only time added up over many calls can end the loop, by an
    // exception.
    const auto spin = [](const std::function<bool()>& call) {
        while (!call()) {
        }
    };
    EXPECT_THAT([&] { spin([&] { return first.ReadArrived(buffer).has_value(); }); },
                ThrowsMessage<WebError>(HasSubstr("timed out after 300 ms")));
    EXPECT_THAT([&] { spin([&] { return second.Answered(); }); },
                ThrowsMessage<WebError>(HasSubstr("free connection")));
}

}  // namespace
}  // namespace orvane::test
