#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::test {

/// A game frame as a server sees it. Its framing shares no code with the client's, so that they check each other.
struct GameFrame {
    /// The bytes on the wire. The body is scrambled, and with `compressed` taken to be a zlib stream already.
    std::string Wire(bool compressed = false) const;
    bool operator==(const GameFrame&) const = default;

    int cmd = 0;
    int stamp = 0;
    std::string body;
};

/// A TCP server on loopback that the test works by hand, one connection at a time. Its calls block, for half a minute
/// at most, and then throw. One thread may read while another writes.
class LoopbackServer {
public:
    /// Throws when the machine has no such loopback address.
    explicit LoopbackServer(bool ipv6 = false);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    int Port() const { return port_; }
    /// A port on which nobody listens.
    static int DeadPort() { return 1; }

    /// Takes the next connection, and closes the one before.
    void Accept();
    /// Leaves every further connect unanswered.
    void StopAnswering();

    void Write(std::string_view bytes) const;
    /// Fewer bytes only when the client has hung up.
    std::string Read(std::size_t size) const;
    /// None when the client has hung up.
    std::optional<GameFrame> ReadFrame() const;

    /// Waits until the client's system has acknowledged all that was written.
    void AwaitAcknowledged() const;
    /// Holds at most about this many bytes that the client sent and the test has not read.
    void LimitReceiveBuffer(int bytes) const;
    /// Ends what the server sends; the client may go on sending.
    void EndSending() const;
    /// Reads `bytes`, ends its side, and crashes `later`, as a server that fails while it still has much to read.
    void ReadEndAndCrash(std::size_t bytes, std::chrono::milliseconds later);
    /// Whether the client resets the connection within `longest`. It reads nothing.
    bool AwaitReset(std::chrono::milliseconds longest) const;

    void HangUp();
    /// Ends the connection as a crash would.
    void Reset();

private:
    int listener_ = -1;
    int connection_ = -1;
    int queueFiller_ = -1;
    int port_ = 0;
};

/// How many threads and open descriptors this process has.
std::size_t CountThreadsAndDescriptors();
/// The memory of this process that is in use, in bytes.
std::size_t ResidentBytes();

}  // namespace orvane::test
