/*
 * Builds, scrambles and parses the length-prefixed frames of a game connection. Writing is one
 * static step that puts a plain 13-byte head before a scrambled body. Reading is incremental:
 * `Consume` gathers bytes into a head and then a body, and `HandOver` filters by stamp,
 * unscrambles, inflates and passes the result to the owner. Partial frames and unread bytes
 * survive between calls until `Clear` drops them.
 */
#include "net/tcp/TcpBuffer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/Settings.h"
#include "engine/core/values/Format.h"
#include "net/ByteConverter.h"
#include "net/MsgPackSerializeHelp.h"
#include "net/tcp/TcpSocket.h"

namespace orvane {
namespace {

using engine::Format;

constexpr std::size_t kCommandOffset = 4;
constexpr std::size_t kStampOffset = 8;
constexpr std::size_t kCompressedOffset = 12;
/// The length field counts the rest of the head too.
constexpr int kCountedHeadSize = 9;

/// Moves bytes from one to the other until `gathered` has `size` of them, and answers whether it has.
bool Gather(std::string& gathered, std::size_t size, std::string_view& bytes) {
    // `gathered` must not already exceed `size`, or this unsigned subtraction wraps. Once it is
    // full, nothing is taken and the answer is still true, so `Consume` can repeat a finished
    // step.
    const std::string_view taken = bytes.substr(0, size - gathered.size());
    gathered += taken;
    bytes.remove_prefix(taken.size());
    return gathered.size() == size;
}

}  // namespace

// An absent body becomes the empty map, while a present but empty one gives a bare head. Five body
// bytes give a length field of 14 and a frame of 18.
std::string TcpBuffer::TransBytes(int cmd, std::optional<std::string_view> body, int stamp) {
    static const std::string emptyMap = MsgPackSerializeHelp::Serialize(MsgPackMap());
    const std::string_view plain = body.value_or(emptyMap);
    if (!std::in_range<int>(plain.size() + kCountedHeadSize))
        throw std::length_error("the body is too long for a frame");

    std::string frame = intC2S(static_cast<int>(plain.size()) + kCountedHeadSize) + intC2S(cmd) + intC2S(stamp) + '\0';
    frame += plain;
    // Only the body is scrambled; the reader needs the length, command and stamp in the clear to
    // derive the key stream.
    Encrypt(cmd, stamp, std::span(frame).subspan(HEAD_SIZE));
    return frame;
}

std::size_t TcpBuffer::FrameSize(std::string_view start) {
    return sizeof(std::int32_t) + std::max(ReadUInt32(start, 0), kCountedHeadSize);
}

int TcpBuffer::Modulus() {
    const int modulus = engine::Settings::Integer("scramblerModulus", 1000003);
    if (modulus < 1) throw std::runtime_error("the setting scramblerModulus must be at least 1");
    return modulus;
}

std::string TcpBuffer::GetKey(int cmd, int stamp, std::size_t size) {
    std::string key(size, '\0');
    Encrypt(cmd, stamp, key);
    return key;
}

// The key stream depends on command, stamp, body size and position but not on the data, so a
// second XOR restores the body, and a body cannot be processed in pieces. With modulus 1000003,
// command 1, stamp 2 and one byte, the seed starts at 4, the command state becomes 1 - 6 = -5, and
// the key byte is 0xFB.
void TcpBuffer::Encrypt(int cmd, int stamp, std::span<char> body) {
    // The protocol's arithmetic wraps around, which only unsigned numbers may; its remainders are signed.
    const auto remainder = [modulus = Modulus()](std::uint32_t value) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(value) % modulus);
    };
    const auto size = static_cast<std::uint32_t>(body.size());
    auto commandState = static_cast<std::uint32_t>(cmd);
    auto stampState = static_cast<std::uint32_t>(stamp);
    std::uint32_t seed = remainder((commandState & size) + (commandState ^ stampState));
    for (char& byte : body) {
        commandState -= remainder((seed * size) ^ stampState);
        stampState -= seed;
        seed = remainder(commandState);
        byte = static_cast<char>(byte ^ seed);
    }
}

int TcpBuffer::ReadUInt32(std::string_view bytes, std::size_t offset) {
    if (bytes.substr(offset).size() < sizeof(std::int32_t)) throw std::out_of_range("too few bytes for an integer");
    return ByteConverter::GetBigEndian(NumberAt<std::int32_t>(&bytes[offset]));
}

std::string TcpBuffer::intC2S(int value) {
    return BytesOf(ByteConverter::GetBigEndian<std::int32_t>(value));
}

std::string TcpBuffer::unCompressData(std::string_view bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string inflated;
    std::array<char, 16384> piece;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // A stream that ends early first uses up its input and then yields `Z_BUF_ERROR`, which
        // ends the loop here instead of letting it spin.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw InflateError(Format("A frame's body cannot be inflated: {0}", stream.msg ? stream.msg : "it is cut"));
        }
        if (stream.total_out > kMaxInflatedSize) {
            throw InflateError(Format("A frame's body cannot be inflated: it exceeds {0} bytes", kMaxInflatedSize));
        }
        inflated.append(piece.data(), piece.size() - stream.avail_out);
    }
    return inflated;
}

void TcpBuffer::Clear() {
    unread_ = {};
    head_.clear();
    body_ = std::string();
    highestStamps_.clear();
}

std::size_t TcpBuffer::TryGetSocketData(TcpSocket& socket) {
    std::size_t taken = 0;
    while (tcp_.isConnected() && tcp_.Accepting()) {
        // `unread_` points into `received_`, so a new read may overwrite the buffer only once all
        // of it is used. Leftovers of an earlier call are not counted in `taken`.
        if (unread_.empty()) {
            unread_ = {received_.data(), socket.ReadAvailable(received_)};
            taken += unread_.size();
        }
        if (unread_.empty()) break;
        Consume(unread_);
    }
    return taken;
}

void TcpBuffer::Consume(std::string_view& bytes) {
    // Asked before each frame, since one read holds thousands of small frames, or a few that inflate to megabytes.
    while (tcp_.Accepting() && Gather(head_, HEAD_SIZE, bytes) && Gather(body_, BodySize(), bytes)) HandOver();
}

std::size_t TcpBuffer::BodySize() const {
    const int length = ReadUInt32(head_, 0);
    if (length > kMaxLength) throw SocketError(Format("A frame of {0} bytes is too long", length));
    // A length of 14 gives 5 body bytes; 9 or less, negative values included, gives none.
    return std::max(length, kCountedHeadSize) - kCountedHeadSize;
}

void TcpBuffer::HandOver() {
    const int cmd = ReadUInt32(head_, kCommandOffset);
    const int stamp = ReadUInt32(head_, kStampOffset);
    const bool compressed = head_[kCompressedOffset] != 0;
    // The frame is taken out before inflating can throw, so after an `InflateError` the reader
    // starts at the next head.
    std::string body = std::exchange(body_, {});
    head_.clear();

    tcp_.Heard();
    if (!AcceptStamp(cmd, stamp)) return;
    if (body.empty()) return tcp_.EnqueueEvent(cmd, stamp, std::nullopt);
    Encrypt(cmd, stamp, body);
    tcp_.EnqueueEvent(cmd, stamp, compressed ? unCompressData(body) : std::move(body));
}

// Stamp 0 skips the test. Otherwise a command's stamps may repeat but not fall: after 3 and 5, a 4
// is dropped and another 5 passes.
bool TcpBuffer::AcceptStamp(int cmd, int stamp) {
    if (stamp == 0) return true;
    int& highest = highestStamps_.try_emplace(cmd, stamp).first->second;
    highest = std::max(highest, stamp);
    return stamp == highest;
}

}  // namespace orvane
