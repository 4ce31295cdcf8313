#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// The scripts' binary writer and reader: it writes at its end and reads on from its start. Numbers are little-endian.
/// Reading past the end, and any use after `Close`, throws. The scripts hold one as a `std::shared_ptr`.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

    /// All that it holds, read or not.
    const std::string& ToBytes() const;
    /// How many bytes are left to read.
    std::size_t Remaining() const { return ToBytes().size() - position_; }
    /// The memory that it holds: itself, and its bytes' block as the allocator rounds it.
    std::size_t Held() const;
    /// Frees the bytes.
    void Close();

    void WriteBytes(std::string_view bytes);
    std::string ReadBytes(std::size_t count);

    template <class Number>
    void Write(Number number) {
        WriteBytes({reinterpret_cast<const char*>(&number), sizeof number});
    }
    template <class Number>
    Number Read() {
        Number number;
        std::memcpy(&number, ReadBytes(sizeof number).data(), sizeof number);
        return number;
    }

private:
    void CheckOpen() const;

    std::string bytes_;
    std::size_t position_ = 0;
    bool closed_ = false;
};

}  // namespace engine
