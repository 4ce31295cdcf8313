#include "engine/script/modules/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/core/values/Format.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

const std::string& ByteBuffer::ToBytes() const {
    CheckOpen();
    return bytes_;
}

std::size_t ByteBuffer::Held() const {
    const auto* self = reinterpret_cast<const char*>(&bytes_);
    if (bytes_.data() >= self && bytes_.data() < self + sizeof bytes_) return sizeof *this;
    // The allocator keeps a word beside each block, and rounds blocks up to 16 bytes, at least 32.
    const std::size_t block = std::max<std::size_t>((bytes_.capacity() + 1 + sizeof(std::size_t) + 15) & ~15U, 32);
    return sizeof *this + block;
}

void ByteBuffer::Close() {
    closed_ = true;
    std::string().swap(bytes_);
}

void ByteBuffer::WriteBytes(std::string_view bytes) {
    CheckOpen();
    bytes_ += bytes;
}

std::string ByteBuffer::ReadBytes(std::size_t count) {
    if (count > Remaining()) throw std::out_of_range(Format("{0} bytes wanted, {1} left", count, Remaining()));
    position_ += count;
    return bytes_.substr(position_ - count, count);
}

void ByteBuffer::CheckOpen() const {
    if (closed_) throw std::logic_error("the buffer is closed");
}

}  // namespace engine
