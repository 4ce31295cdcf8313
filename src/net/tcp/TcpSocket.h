#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"

namespace orvane {

/// A connection that could not be made, or cannot go on.
class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The peer has closed the connection, and all that it sent has been read.
class EndOfStream : public SocketError {
public:
    EndOfStream() : SocketError("Connection was closed by the server") {}
};

/// A stream socket none of whose waits can hold up the thread that wants it closed. Once it is connected, one thread
/// may read while another writes and any shuts it down. Failures are `SocketError`s.
class TcpSocket {
public:
    struct Target {
        std::string host;  ///< a name or an address
        int port = 0;
        std::optional<engine::AddressFamily> family;  ///< none takes either
        int receiveBufferSize = 0;                    ///< 0 leaves it to the system
        bool noDelay = false;
    };

    TcpSocket();
    ~TcpSocket();

    /// Looks the host up and tries its addresses in turn. It waits, so it belongs on a thread of its own; a stop
    /// request makes it fail at once.
    void Connect(const Target& target, const std::stop_token& stop);

    /// Takes what has arrived, without waiting, and answers how many bytes that is.
    std::size_t ReadAvailable(std::span<char> buffer);
    /// Writes what the system takes now, and answers how many bytes that is.
    std::size_t WriteAvailable(std::string_view bytes);
    /// The same for pieces that follow one another, in one call.
    std::size_t WriteAvailable(std::span<const std::string_view> pieces);

    enum class Until { Readable, Writable, Either };
    /// Also returns when the connection has ended.
    void Wait(Until until, std::chrono::milliseconds longest);
    /// Also returns at once when a stop is requested, which leaves the connection as it is. One thread at a time.
    void Wait(Until until, std::chrono::milliseconds longest, const std::stop_token& stop);

    /// What the system has taken and the peer has not acknowledged, in bytes: what the peer may not have yet. After
    /// `ShutDownSending` it counts one more until the peer has acknowledged the end too. The count stays when the peer
    /// resets the connection, since what it had not acknowledged then is lost; it means nothing after `Reset`.
    std::size_t Unacknowledged() const;
    /// What the system has received and not yet handed to a read, in bytes.
    std::size_t Unread() const;
    /// Throws the `SocketError` that the system holds for the connection, such as the peer's reset, when no read or
    /// write has reported it yet.
    void ThrowIfFailed();
    /// The connection is over for the system, which sends nothing more: both ends were acknowledged, or it failed.
    bool Over() const;

    /// Ends the connection, and with it every wait. What the system has taken is still sent.
    void ShutDown();
    /// Ends what this side sends, once the system has sent what it took. The peer may go on sending.
    void ShutDownSending();
    /// Ends the connection at once so that the peer sees a reset, never a clean end, and drops what the system holds
    /// either way: for a connection left with a frame cut short. Every wait ends, and every later read and write
    /// fails. The descriptor stays until the socket is destroyed, so any thread may call it while others use it.
    void Reset();
    bool WasReset() const;

    /// The addresses of this machine's host name. It waits for the lookup.
    static std::vector<std::string> AddressesOfLocalHost(engine::AddressFamily family);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace orvane
