#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

class TcpSocket;

/// A frame's body; none when it is empty on the wire.
using FrameBody = std::optional<std::string>;

/// What a frame reader needs of its owner.
class FrameReceiver {
public:
    virtual ~FrameReceiver() = default;
    virtual bool isConnected() const = 0;
    /// Whether it takes another frame now. While it does not, the reader leaves the frames where they are, in its
    /// buffer or in the socket, and asks again before each.
    virtual bool Accepting() const { return true; }
    /// A whole frame has arrived, whether it is then accepted, dropped for its stamp, or cannot be inflated.
    virtual void Heard() {}
    /// Takes an accepted frame, unscrambled and inflated.
    virtual void EnqueueEvent(int cmd, int stamp, FrameBody body) = 0;
};

/// A compressed body that cannot be used. Its frame is dropped, and the connection goes on.
class InflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game frame (see `docs/formats.md`): its writer, its scrambler, and the reader of one connection.
/// The static members serve any thread; a reader serves one at a time.
class TcpBuffer {
public:
    static constexpr int HEAD_SIZE = 13;
    /// The size of the socket's receive buffer, and of one read.
    static constexpr int MAX_RECEIVE = 65536;
    /// A larger length field is a read error.
    static constexpr int kMaxLength = 16 << 20;
    static constexpr std::size_t kMaxInflatedSize = 64 << 20;

    /// One frame as the client sends it. Without a body it carries the empty MessagePack map.
    static std::string TransBytes(int cmd, std::optional<std::string_view> body, int stamp);
    /// The size of a frame that `TransBytes` made, from its first four bytes.
    static std::size_t FrameSize(std::string_view start);

    /// The setting `scramblerModulus`, which must be the server's. Throws when it is below 1.
    static int Modulus();
    /// The key stream of a body of `size` bytes.
    static std::string GetKey(int cmd, int stamp, std::size_t size);
    /// Scrambles a whole body in place, or unscrambles it.
    static void Encrypt(int cmd, int stamp, std::span<char> body);

    /// Four big-endian bytes. The value is signed, whatever the name says.
    static int ReadUInt32(std::string_view bytes, std::size_t offset);
    static std::string intC2S(int value);
    /// Inflates a zlib stream.
    static std::string unCompressData(std::string_view bytes);

    explicit TcpBuffer(FrameReceiver& tcp) : tcp_(tcp) {}

    /// Forgets the stamps and any part of a frame, for a new connection.
    void Clear();

    /// Hands over every whole frame that has arrived, as long as the owner accepts them, and never waits. Answers how
    /// many bytes it took from the socket. After an `InflateError` the next call goes on with the next frame; a
    /// `SocketError` is the end of the connection.
    std::size_t TryGetSocketData(TcpSocket& socket);
    /// The same for bytes that came another way. Those that it has used are taken off `bytes`, even when it throws.
    void Consume(std::string_view& bytes);

private:
    std::size_t BodySize() const;
    void HandOver();
    bool AcceptStamp(int cmd, int stamp);

    FrameReceiver& tcp_;
    std::vector<char> received_ = std::vector<char>(MAX_RECEIVE);
    std::string_view unread_;  ///< within `received_`
    std::string head_;
    std::string body_;
    std::unordered_map<int, int> highestStamps_;  ///< by command
};

}  // namespace orvane
