/*
 * Guards its contents with `CheckOpen`, which `Remaining`, and so `ReadBytes`, reaches through
 * `ToBytes`; writes append and leave `position_` alone.
 */
#include "engine/script/modules/ByteBuffer.h"

#include <bit>
#include <stdexcept>

#include "engine/core/Memory.h"
#include "engine/core/values/Format.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

const std::string& ByteBuffer::ToBytes() const {
    CheckOpen();
    return bytes_;
}

std::size_t ByteBuffer::Held() const {
    return sizeof *this - sizeof bytes_ + HeldBy(bytes_);
}

void ByteBuffer::Close() {
    closed_ = true;
    // Swapping with a temporary gives up the block, where `clear()` could keep the capacity.
    std::string().swap(bytes_);
}

void ByteBuffer::WriteBytes(std::string_view bytes) {
    CheckOpen();
    bytes_ += bytes;
}

std::string ByteBuffer::ReadBytes(std::size_t count) {
    if (count > Remaining()) throw std::out_of_range(Format("{0} bytes wanted, {1} left", count, Remaining()));
    // From position 4, a count of 3 moves to 7 and returns bytes 4 to 6.
    position_ += count;
    return bytes_.substr(position_ - count, count);
}

void ByteBuffer::CheckOpen() const {
    if (closed_) throw std::logic_error("the buffer is closed");
}

}  // namespace engine
