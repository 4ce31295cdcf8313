/*
 * Wraps an asio TCP socket so that a stop request or another thread can end what waits on it.
 * Connect resolves the host, on a helper thread if it is a name, then tries the addresses one
 * after another through Parts, which holds the io_context, the socket and the reset flag. After
 * that, reads and writes take what is possible at once, and callers use Wait between them, which
 * goes to poll directly instead of the io_context. Reset sets its flag before it touches the
 * descriptor, and the two shutdown methods look at that flag first.
 */
#include "net/tcp/TcpSocket.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <system_error>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/tcp.hpp>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/values/Format.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using engine::AddressFamily;
using Addresses = std::vector<asio::ip::address>;

// A socket that would block is no failure: the caller then returns a count of 0. The end of the
// stream is tested first, or it would be thrown as a plain SocketError.
void Check(const asio::error_code& error) {
    if (error == asio::error::eof) throw EndOfStream();
    if (error && error != asio::error::would_block) throw SocketError(error.message());
}

Addresses LookUp(const std::string& host) {
    asio::io_context context;
    asio::error_code error;
    const auto entries = tcp::resolver(context).resolve(host, "", tcp::resolver::flags(), error);
    if (error) throw SocketError(error.message());
    Addresses addresses;
    for (const auto& entry : entries) addresses.push_back(entry.endpoint().address());
    return addresses;
}

/// The system cannot interrupt a lookup, so one that is no longer wanted runs on here; at the latest the end of the
/// process waits for it.
void Abandon(std::future<Addresses> lookup) {
    static std::mutex mutex;
    static std::vector<std::future<Addresses>> abandoned;
    const std::scoped_lock lock(mutex);
    // Destroying a future from std::async waits for its task, so only finished ones are erased and
    // the caller is not held up.
    std::erase_if(abandoned, [](const auto& old) { return old.wait_for(0s) == std::future_status::ready; });
    abandoned.push_back(std::move(lookup));
}

Addresses Resolve(const std::string& host, const std::stop_token& stop) {
    // The lookup takes a C string, which would end at an embedded NUL and name another host.
    if (host.empty() || host.find('\0') != std::string::npos) throw SocketError("Not a host name");
    asio::error_code notAnAddress;
    const asio::ip::address address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) return {address};

    std::future<Addresses> lookup = std::async(std::launch::async, LookUp, host);
    // A stop is noticed within about 2 ms, while a lookup that finishes ends the wait at once.
    while (lookup.wait_for(2ms) != std::future_status::ready) {
        if (!stop.stop_requested()) continue;
        Abandon(std::move(lookup));
        throw SocketError(asio::error_code(asio::error::operation_aborted).message());
    }
    return lookup.get();
}

bool IsOf(const asio::ip::address& address, AddressFamily family) {
    return address.is_v4() == (family == AddressFamily::Ipv4);
}

}  // namespace

struct TcpSocket::Parts {
    asio::error_code Connect(const tcp::endpoint& endpoint, const Target& target, const std::stop_token& stop) {
        asio::error_code error;
        // Every attempt gets a fresh socket, since the next address may be of the other family;
        // the assignment closes the one before.
        socket = tcp::socket(context);
        if (socket.open(endpoint.protocol(), error); error) return error;
        // Set before the connection is made, because TCP settles the window scale in the
        // handshake.
        if (target.receiveBufferSize > 0) socket.set_option(tcp::socket::receive_buffer_size(target.receiveBufferSize));
        socket.set_option(tcp::no_delay(target.noDelay));
        socket.non_blocking(true);

        // Stays in place when a stop ends run() before the handler has been called.
        outcome = asio::error::operation_aborted;
        socket.async_connect(endpoint, [this](const asio::error_code& result) { outcome = result; });
        // A context that ran out of work stays stopped until restarted. This has to precede the
        // callback, which fires during its own construction if the stop has already come; a
        // restart after it would undo that stop.
        context.restart();
        const std::stop_callback interrupt(stop, [this] { context.stop(); });
        context.run();
        return outcome;
    }

    // poll reports errors and hang-ups even when not asked for, so a connection that fails ends
    // either kind of wait.
    pollfd Watched(Until until) {
        pollfd watched{socket.native_handle(), 0, 0};
        if (until != Until::Writable) watched.events |= POLLIN;
        if (until != Until::Readable) watched.events |= POLLOUT;
        return watched;
    }

    Parts() = default;
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    ~Parts() {
        if (wake >= 0) close(wake);
    }

    asio::io_context context;
    tcp::socket socket{context};
    asio::error_code outcome;
    int wake = -1;  ///< an event that a stop request raises
    std::atomic<bool> reset = false;
};

TcpSocket::TcpSocket() : parts_(std::make_unique<Parts>()) {}

TcpSocket::~TcpSocket() = default;

void TcpSocket::Connect(const Target& target, const std::stop_token& stop) {
    // Checked before the cast, which would turn 65536 into port 0.
    if (!std::in_range<std::uint16_t>(target.port)) throw SocketError(engine::Format("Not a port: {0}", target.port));
    // Remains the answer when no address is of the wanted family; otherwise the last failed
    // attempt's error is thrown.
    asio::error_code error = asio::error::address_family_not_supported;
    for (const asio::ip::address& address : Resolve(target.host, stop)) {
        if (target.family && !IsOf(address, *target.family)) continue;
        error = parts_->Connect({address, static_cast<std::uint16_t>(target.port)}, target, stop);
        if (!error) return;
    }
    throw SocketError(error.message());
}

std::size_t TcpSocket::ReadAvailable(std::span<char> buffer) {
    asio::error_code error;
    const std::size_t size = parts_->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    Check(error);
    return size;
}

std::size_t TcpSocket::WriteAvailable(std::string_view bytes) {
    asio::error_code error;
    const std::size_t size = parts_->socket.write_some(asio::buffer(bytes), error);
    Check(error);
    return size;
}

// The count runs across the pieces: with pieces of 4 and 10 bytes, an answer of 6 means the first
// and 2 bytes of the second.
std::size_t TcpSocket::WriteAvailable(std::span<const std::string_view> pieces) {
    std::vector<asio::const_buffer> buffers;
    buffers.reserve(pieces.size());
    for (const std::string_view piece : pieces) buffers.emplace_back(piece.data(), piece.size());
    asio::error_code error;
    const std::size_t size = parts_->socket.write_some(buffers, error);
    Check(error);
    return size;
}

// Readiness, a timeout and a signal all look alike to the caller, who has to try the read or write
// and accept a count of 0.
void TcpSocket::Wait(Until until, std::chrono::milliseconds longest) {
    pollfd watched = parts_->Watched(until);
    poll(&watched, 1, static_cast<int>(longest.count()));
}

void TcpSocket::Wait(Until until, std::chrono::milliseconds longest, const std::stop_token& stop) {
    if (stop.stop_requested()) return;
    // Made on first use, since most sockets never wait this way. A stop is for good, so nothing ever reads it.
    if (parts_->wake < 0) parts_->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // If the stop comes after the test above but before this line, the callback runs during
    // construction, so the event is raised before poll looks at it.
    const std::stop_callback interrupt(stop, [wake = parts_->wake] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
    });
    pollfd watched[] = {parts_->Watched(until), {parts_->wake, POLLIN, 0}};
    poll(watched, 2, static_cast<int>(longest.count()));
}

std::size_t TcpSocket::Unacknowledged() const {
    // The system counts from the peer's last acknowledgement, so the count stays when a reset drops the bytes.
    int bytes = 0;
    if (!parts_->socket.is_open() || ioctl(parts_->socket.native_handle(), SIOCOUTQ, &bytes) != 0) return 0;
    return static_cast<std::size_t>(std::max(bytes, 0));
}

std::size_t TcpSocket::Unread() const {
    int bytes = 0;
    if (!parts_->socket.is_open() || ioctl(parts_->socket.native_handle(), SIOCINQ, &bytes) != 0) return 0;
    return static_cast<std::size_t>(std::max(bytes, 0));
}

// Reading SO_ERROR also clears it, so a failure is thrown from here once.
void TcpSocket::ThrowIfFailed() {
    int error = 0;
    socklen_t size = sizeof error;
    if (!parts_->socket.is_open()) return;
    if (getsockopt(parts_->socket.native_handle(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error != 0) {
        throw SocketError(std::system_category().message(error));
    }
}

bool TcpSocket::Over() const {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (!parts_->socket.is_open()) return true;
    return getsockopt(parts_->socket.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
           info.tcpi_state == TCP_CLOSE;
}

void TcpSocket::ShutDown() {
    asio::error_code alreadyEnded;
    // After a Reset that could not dissolve the connection, a shutdown would send the clean end
    // that the peer must not see.
    if (!parts_->reset) parts_->socket.shutdown(tcp::socket::shutdown_both, alreadyEnded);
}

void TcpSocket::ShutDownSending() {
    asio::error_code alreadyEnded;
    if (!parts_->reset) parts_->socket.shutdown(tcp::socket::shutdown_send, alreadyEnded);
}

void TcpSocket::Reset() {
    if (parts_->reset.exchange(true)) return;
    // Straight to the system, since another thread may be using the socket. Dissolving the connection sends the reset
    // now and leaves the descriptor to those threads; where the system cannot, the linger makes the close a reset.
    const int socket = parts_->socket.native_handle();
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    sockaddr none{};
    none.sa_family = AF_UNSPEC;
    if (connect(socket, &none, sizeof none) != 0) shutdown(socket, SHUT_RD);  // which at least wakes the waits
}

bool TcpSocket::WasReset() const {
    return parts_->reset;
}

std::vector<std::string> TcpSocket::AddressesOfLocalHost(AddressFamily family) {
    std::vector<std::string> texts;
    for (const asio::ip::address& address : LookUp(asio::ip::host_name())) {
        if (IsOf(address, family)) texts.push_back(address.to_string());
    }
    return texts;
}

}  // namespace orvane
