/*
 * Plays the server's side of a TCP connection on the loopback interface, for one client at a time.
 * A test accepts the client, exchanges raw bytes or whole frames with it, and then provokes a
 * particular ending: an orderly close, a half-close, a reset or a connect that gets no answer.
 * System calls that fail become exceptions, and blocking reads and writes give up after 30
 * seconds. Two further functions measure threads, descriptors and memory of the process itself.
 */
#include "support/LoopbackServer.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvane::test {
namespace {

template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "the test's server");
    return result;
}

template <class Value>
void SetOption(int socket, int level, int name, Value value) {
    Checked(setsockopt(socket, level, name, &value, sizeof value));
}

// XORs each byte with a key stream that depends on `cmd`, `stamp` and the size but never on the
// bytes, so a second pass restores the body. With cmd 1, stamp 2 and the body "A", the seed is 1 +
// 3 = 4, cmd becomes 1 - (4 ^ 2) = -5, and 0x41 turns into 0xBA.
std::string Scrambled(std::int64_t cmd, std::int64_t stamp, std::string body) {
    constexpr std::int64_t kModulus = 1000003;
    // Cuts each result to 32 bits with its sign, while the products are formed in 64 bits and
    // cannot overflow.
    const auto wrap = [](std::int64_t value) -> std::int64_t { return static_cast<std::int32_t>(value); };
    const std::int64_t size = std::ssize(body);
    std::int64_t seed = wrap((cmd & size) + (cmd ^ stamp)) % kModulus;
    for (char& byte : body) {
        cmd = wrap(cmd - (wrap(seed * size) ^ stamp) % kModulus);
        byte = static_cast<char>(byte ^ (cmd % kModulus));
        stamp = wrap(stamp - seed);
        seed = cmd % kModulus;
    }
    return body;
}

}  // namespace

std::string GameFrame::Wire(bool compressed) const {
    // The length leaves out its own 4 bytes but counts cmd, stamp and the flag byte, 9 in all: a
    // body of 5 gives 14, and 18 bytes on the wire.
    const std::uint32_t head[] = {htonl(body.size() + 9), htonl(cmd), htonl(stamp)};
    return std::string(reinterpret_cast<const char*>(head), sizeof head) + static_cast<char>(compressed) +
           Scrambled(cmd, stamp, body);
}

LoopbackServer::LoopbackServer(bool ipv6) : listener_(Checked(socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0))) {
    sockaddr_in four{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in6 six{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    auto* address = ipv6 ? reinterpret_cast<sockaddr*>(&six) : reinterpret_cast<sockaddr*>(&four);
    socklen_t size = ipv6 ? sizeof six : sizeof four;
    // On Linux an accepted connection inherits these options, so they are set once here and also
    // limit `accept`.
    SetOption(listener_, SOL_SOCKET, SO_RCVTIMEO, timeval{30, 0});
    SetOption(listener_, SOL_SOCKET, SO_SNDTIMEO, timeval{30, 0});
    SetOption(listener_, IPPROTO_TCP, TCP_NODELAY, 1);
    Checked(bind(listener_, address, size));
    Checked(listen(listener_, SOMAXCONN));
    // The address asked for port 0, so the system chose one, which is read back here.
    Checked(getsockname(listener_, address, &size));
    port_ = ntohs(ipv6 ? six.sin6_port : four.sin_port);
}

LoopbackServer::~LoopbackServer() {
    for (const int descriptor : {listener_, connection_, queueFiller_}) {
        if (descriptor >= 0) close(descriptor);
    }
}

void LoopbackServer::Accept() {
    HangUp();
    connection_ = Checked(accept(listener_, nullptr, nullptr));
}

// The filler connects over IPv4, so this needs a server made without `ipv6`. Its connect succeeds
// although nobody accepts it, because the kernel completes the handshake.
void LoopbackServer::StopAnswering() {
    // The system ignores a connect while the queue of those not yet accepted is full.
    Checked(listen(listener_, 0));
    const sockaddr_in address{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}};
    queueFiller_ = Checked(socket(AF_INET, SOCK_STREAM, 0));
    Checked(connect(queueFiller_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

// `send` may take only part of the bytes, so the rest is offered again. MSG_NOSIGNAL makes a
// closed connection an exception instead of a SIGPIPE.
void LoopbackServer::Write(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked(send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

// Waits for all `size` bytes; a shorter result means that the client stopped sending or the time
// ran out.
std::string LoopbackServer::Read(std::size_t size) const {
    std::string bytes(size, '\0');
    if (size > 0) bytes.resize(Checked(recv(connection_, bytes.data(), size, MSG_WAITALL)));
    return bytes;
}

// The head is three numbers and the flag byte, 13 bytes; the flag is read but not kept. No frame
// is returned when the client ends before a full head.
std::optional<GameFrame> LoopbackServer::ReadFrame() const {
    const std::string head = Read(13);
    if (head.size() < 13) return std::nullopt;
    std::uint32_t fields[3];
    head.copy(reinterpret_cast<char*>(fields), sizeof fields);
    GameFrame frame{static_cast<int>(ntohl(fields[1])), static_cast<int>(ntohl(fields[2]))};
    frame.body = Scrambled(frame.cmd, frame.stamp, Read(ntohl(fields[0]) - 9));
    return frame;
}

// Waits for the client's system to confirm the bytes, which does not mean that the client has read
// them.
void LoopbackServer::AwaitAcknowledged() const {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);;) {
        int unacknowledged = 0;
        Checked(ioctl(connection_, SIOCOUTQ, &unacknowledged));
        if (unacknowledged == 0) return;
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the client did not acknowledge");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void LoopbackServer::LimitReceiveBuffer(int bytes) const {
    SetOption(connection_, SOL_SOCKET, SO_RCVBUF, bytes);
}

// Closes one direction only: the client sees the end, while the server can still read.
void LoopbackServer::EndSending() const {
    Checked(shutdown(connection_, SHUT_WR));
}

void LoopbackServer::ReadEndAndCrash(std::size_t bytes, std::chrono::milliseconds later) {
    if (Read(bytes).size() < bytes) throw std::runtime_error("the client hung up");
    EndSending();
    std::this_thread::sleep_for(later);
    Reset();
}

bool LoopbackServer::AwaitReset(std::chrono::milliseconds longest) const {
    // A reset leaves an error waiting on the socket, which reading would hide behind the bytes that it still holds.
    pollfd watched{connection_, 0, 0};
    // No events are asked for, as `poll` reports errors and hang-ups regardless. A hang-up without
    // an error answers false at once.
    if (poll(&watched, 1, static_cast<int>(longest.count())) <= 0 || (watched.revents & POLLERR) == 0) return false;
    int error = 0;
    socklen_t size = sizeof error;
    Checked(getsockopt(connection_, SOL_SOCKET, SO_ERROR, &error, &size));
    return error == ECONNRESET;
}

void LoopbackServer::HangUp() {
    // Setting -1 first keeps a later call from closing a number that the system has since reused.
    if (connection_ >= 0) close(std::exchange(connection_, -1));
}

void LoopbackServer::Reset() {
    // Lingering for zero seconds makes `close` discard unsent data and send a reset.
    SetOption(connection_, SOL_SOCKET, SO_LINGER, linger{1, 0});
    HangUp();
}

std::size_t CountThreadsAndDescriptors() {
    using Listing = std::filesystem::directory_iterator;
    // Includes what the listing itself opens, so only differences between two calls mean anything.
    return std::distance(Listing("/proc/self/task"), {}) + std::distance(Listing("/proc/self/fd"), {});
}

std::size_t ResidentBytes() {
    std::size_t pages = 0;
    // The second number is the resident size; it overwrites the first, the total size.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace orvane::test
