/*
 * Accepts loopback connections on one thread and serves each on its own, where bytes are gathered,
 * cut into whole messages, answered and noted in that connection's record. One mutex guards the
 * records and the count of open connections, and a condition variable wakes whoever waits for
 * connections to end. The threads poll in steps of 10 ms so that they notice a request to stop.
 */
#include "support/AnsweringServer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/LoopbackServer.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;

constexpr int kHeartbeat = 266;

// For calls that report failure by a negative result. It must wrap the call directly, since
// another call in between could change errno.
int Checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "the test's answering server");
    return result;
}

// Builds the number from its highest byte down, so the little-endian form reads the four bytes
// backwards. Big-endian 0, 0, 1, 10 gives 256 + 10 = 266. The caller must have made sure that four
// bytes are there.
std::uint32_t Field(const std::string& bytes, std::size_t offset, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        // Without the cast a byte from 128 up could be a negative char and spread ones over the
        // higher bits.
        const auto byte = static_cast<std::uint8_t>(bytes[offset + (bigEndian ? index : 3 - index)]);
        value = value << 8U | byte;
    }
    return value;
}

/// Takes the whole messages off the front of what has been read.
std::vector<int> TakeMessages(std::string& unread, AnsweringServer::Framing framing) {
    const bool game = framing == AnsweringServer::Framing::Game;
    std::vector<int> messages;
    std::size_t used = 0;
    // A game frame takes at least 13 bytes, the length and the 9 that it must count; a script
    // message may be the length alone.
    while (unread.size() - used >= (game ? 13 : 4)) {
        const std::size_t length = Field(unread, used, game);
        // The length does not count its own four bytes: a game frame of length 20 takes 24. One
        // that states less than 9 still takes 13, so the loop moves on by at least that much.
        const std::size_t size = game ? 4 + std::max<std::size_t>(length, 9) : 4 + length;
        // The rest of this message has yet to come, so its bytes stay for the next read.
        if (unread.size() - used < size) break;
        messages.push_back(game ? static_cast<int>(Field(unread, used + 4, true)) : static_cast<int>(length));
        used += size;
    }
    unread.erase(0, used);
    return messages;
}

/// Answers how the answers failed to go; empty when they went.
std::string Answer(int connection, const std::vector<int>& messages, AnsweringServer::Framing framing) {
    std::string answers;
    for (const int message : messages) {
        if (framing == AnsweringServer::Framing::Script) {
            // Four zero bytes are a length of 0, an empty message.
            answers += std::string(4, '\0');
        } else if (message != kHeartbeat) {
            answers += GameFrame{message, 0, ""}.Wire();
        }
    }
    for (std::string_view rest = answers; !rest.empty();) {
        // The system may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write
        // to a closed connection into an error; otherwise a signal would end the whole test
        // program.
        const ssize_t sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent < 0) return std::strerror(errno);
        rest.remove_prefix(sent);
    }
    return "";
}

}  // namespace

AnsweringServer::AnsweringServer(Options options)
    : options_(options), listener_(Checked(socket(AF_INET, SOCK_STREAM, 0))) {
    // The port stays 0, so the system picks a free one, and getsockname below finds out which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Checked(bind(listener_, reinterpret_cast<sockaddr*>(&address), size));
    Checked(listen(listener_, SOMAXCONN));
    Checked(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size));
    port_ = ntohs(address.sin_port);
    // Started last, when the socket listens and the port is known. A client can connect as soon as
    // the constructor returns.
    acceptor_ = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

AnsweringServer::~AnsweringServer() {
    // Assigning an empty thread stops and joins the old one. This comes first so that no
    // connection is added while the list is cleared; clearing then joins each connection's thread.
    // The mutex must not be held here, since those threads take it to finish.
    acceptor_ = {};
    connections_.clear();
    close(listener_);
}

std::vector<AnsweringServer::Record> AnsweringServer::AwaitEnds(std::size_t count, std::chrono::seconds longest) {
    std::unique_lock lock(mutex_);
    const auto ended = [&] {
        return static_cast<std::size_t>(std::ranges::count_if(records_, &Record::ended)) >= count;
    };
    // The wait releases the mutex, so connections can go on recording.
    if (!changed_.wait_for(lock, longest, ended)) throw std::runtime_error("the connections did not end");
    return {records_.begin(), records_.end()};
}

std::size_t AnsweringServer::Open() {
    const std::scoped_lock lock(mutex_);
    return open_;
}

std::size_t AnsweringServer::Messages() {
    const std::scoped_lock lock(mutex_);
    std::size_t count = 0;
    for (const Record& record : records_) count += record.messages.size();
    return count;
}

void AnsweringServer::Accept(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 10) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        const std::scoped_lock lock(mutex_);
        // A list never moves its elements, so this reference stays good in the connection's thread
        // while others are added.
        Record& record = records_.emplace_back();
        ++open_;
        connections_.emplace_back(
            [this, connection, &record](const std::stop_token& own) { Serve(connection, record, own); });
    }
}

void AnsweringServer::Serve(int connection, Record& record, const std::stop_token& stop) {
    std::this_thread::sleep_for(options_.delay);
    // A slow reader takes a hundredth of its rate each 10 ms, and keeps the system's buffer small, as a busy server's
    // is.
    const std::size_t piece =
        options_.bytesPerSecond > 0 ? std::max<std::size_t>(options_.bytesPerSecond / 100, 1) : std::size_t{1} << 16;
    if (options_.bytesPerSecond > 0) setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &piece, sizeof(int));
    std::string unread;
    // The piece is at least one byte because a read into an empty buffer returns 0, which would
    // pass for the client's end.
    std::string buffer(piece, '\0');
    std::string how;
    while (!stop.stop_requested()) {
        pollfd waiting{connection, POLLIN, 0};
        // Only a timeout goes round again. Errors and hang-ups go on to recv, which tells them
        // apart.
        if (poll(&waiting, 1, 10) == 0) continue;
        const ssize_t size = recv(connection, buffer.data(), buffer.size(), 0);
        if (size <= 0) {
            // Zero means that the client ended its side; bytes left over then belong to a message
            // that never became whole.
            how = size == 0 ? (unread.empty() ? "" : "a message was cut") : std::strerror(errno);
            break;
        }
        unread.append(buffer, 0, size);
        const std::vector<int> messages = TakeMessages(unread, options_.framing);
        // Answers go out before the messages are recorded, so a client can hold its answer a
        // moment before Messages() counts it.
        how = Answer(connection, messages, options_.framing);
        {
            const std::scoped_lock lock(mutex_);
            std::ranges::copy_if(messages, std::back_inserter(record.messages), [&](int message) {
                // Script messages are noted by length, so one of 266 bytes must not be dropped as
                // a heartbeat.
                return options_.framing == Framing::Script || message != kHeartbeat;
            });
        }
        if (!how.empty()) break;  // a client that resets after all its messages has not ended cleanly
        if (options_.bytesPerSecond > 0) std::this_thread::sleep_for(10ms);
    }
    // Closed before the record says ended, so whoever sees the end knows that the socket is closed
    // too.
    close(connection);
    const std::scoped_lock lock(mutex_);
    record.ended = true;
    // A stop leaves `how` empty as a clean end does, so it has to be ruled out separately.
    record.clean = how.empty() && !stop.stop_requested();
    record.how = stop.stop_requested() ? "the server stopped" : how.empty() ? "a clean end" : how;
    --open_;
    changed_.notify_all();
}

}  // namespace orvane::test
