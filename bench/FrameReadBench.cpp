/*
 * Measures how fast TcpBuffer takes 256 frames from a loopback socket, against the cipher pass
 * alone for as many bodies of the same size. The frames are built once. Before each timed read,
 * the untimed preparation clears the reader and the count, and sends all the frames from the same
 * thread.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Benchmark.h"
#include "net/tcp/TcpBuffer.h"
#include "net/tcp/TcpSocket.h"

namespace orvane::bench {
namespace {

constexpr int kCommand = 770;
constexpr int kFrames = 256;
constexpr std::size_t kBodySize = 1024;

// Counts a frame only if it has a body that ends in the letter sent, so the count also shows that
// the body was decoded.
struct Counter final : FrameReceiver {
    bool isConnected() const override { return true; }
    void EnqueueEvent(int /*cmd*/, int /*stamp*/, FrameBody body) override { frames += body && body->back() == 'x'; }

    int frames = 0;
};

/// Connects the client on loopback, and answers the server's end.
int Connect(TcpSocket& client) {
    // Port 0 lets the system choose a free one, which getsockname then writes into the same
    // address.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    Require(
        bind(listener, generic, size) == 0 && listen(listener, 1) == 0 && getsockname(listener, generic, &size) == 0,
        "cannot listen");
    // The backlog of the listener completes the connection, so one thread can connect first and
    // accept afterwards.
    client.Connect({"127.0.0.1", ntohs(address.sin_port), {}, TcpBuffer::MAX_RECEIVE}, {});
    const int server = accept(listener, nullptr, nullptr);
    // The accepted connection outlives its listener. The caller must close the returned
    // descriptor.
    close(listener);
    return server;
}

double MeasureFrameRead() {
    std::string wire;
    for (int stamp = 1; stamp <= kFrames; ++stamp) {
        wire += TcpBuffer::TransBytes(kCommand, std::string(kBodySize, 'x'), stamp);
    }
    TcpSocket client;
    const int server = Connect(client);
    Counter counter;
    TcpBuffer reader(counter);

    const auto serve = [&] {
        reader.Clear();
        counter.frames = 0;
        // Nobody reads during this call, so a blocking send that overfilled the socket buffers
        // would wait forever. This way it comes up short and fails the row.
        Require(send(server, wire.data(), wire.size(), MSG_DONTWAIT) == std::ssize(wire), "the frames do not fit");
    };
    const auto read = [&] {
        while (counter.frames < kFrames) reader.TryGetSocketData(client);
    };
    std::string key(kBodySize, '\0');
    const auto makeKeys = [&] {
        for (int stamp = 1; stamp <= kFrames; ++stamp) TcpBuffer::Encrypt(kCommand, stamp, key);
    };
    const double ratio = RatioInTurns(Side{read, serve}, Side{makeKeys});
    close(server);
    return ratio;
}

const Benchmark kFrameRead("frame-read", 1.3, MeasureFrameRead);

}  // namespace
}  // namespace orvane::bench
