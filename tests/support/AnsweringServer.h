#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvane::test {

/// A TCP server on loopback that behaves as a real one does: it takes any number of connections, reads each on a
/// thread of its own, answers every whole message that it reads, and closes once the client has ended its side. It
/// tells how each connection ended.
class AnsweringServer {
public:
    enum class Framing {
        Game,    ///< game frames, answered with an empty frame of the same command; heartbeats go unanswered
        Script,  ///< a 32-bit little-endian length and that many bytes, answered with an empty message
    };

    struct Options {
        Framing framing = Framing::Game;
        /// Before the first read of each connection.
        std::chrono::milliseconds delay{0};
        /// At most this many bytes a second; 0 reads all that comes.
        std::size_t bytesPerSecond = 0;
    };

    /// What happened on one connection.
    struct Record {
        /// The command of each whole game frame, heartbeats apart, or the length of each whole script message.
        std::vector<int> messages;
        bool ended = false;
        /// The client ended its side after whole messages: no reset, and no message cut.
        bool clean = false;
        std::string how;  ///< how it ended, for a failure's message
    };

    explicit AnsweringServer(Options options);
    AnsweringServer(const AnsweringServer&) = delete;
    AnsweringServer& operator=(const AnsweringServer&) = delete;
    ~AnsweringServer();

    int Port() const { return port_; }

    /// Waits until this many connections have ended, and answers them all in the order accepted. Throws when they
    /// have not ended within `longest`.
    std::vector<Record> AwaitEnds(std::size_t count, std::chrono::seconds longest = std::chrono::seconds(30));
    /// How many connections it has accepted and not yet closed.
    std::size_t Open();
    /// How many whole messages it has read, on all connections.
    std::size_t Messages();

private:
    void Accept(const std::stop_token& stop);
    void Serve(int connection, Record& record, const std::stop_token& stop);

    const Options options_;
    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::list<Record> records_;
    std::list<std::jthread> connections_;
    std::size_t open_ = 0;
    std::jthread acceptor_;  ///< last
};

}  // namespace orvane::test
