/*
 * Converts between MsgPackValue trees and MessagePack bytes. Serialize lets Packer visit the tree,
 * and each alternative appends to one string, with containers writing their count before their
 * items. Deserialize has the library build its own object tree under limits, which FromObject then
 * copies recursively into values that own their memory.
 */
#include "net/MsgPackSerializeHelp.h"

#include <bit>
#include <span>
#include <stdexcept>

#include <msgpack.hpp>

#include "net/ByteConverter.h"

namespace orvane {
namespace {

// Since the unpacker refuses deeper input, this also bounds the recursion of FromObject.
constexpr std::size_t kMaxDepth = 64;

// Both the visitor and the stream that the library's packer writes to. The member packer_ refers
// back to this object, so a Packer must stay where it was made.
class Packer {
public:
    void Pack(const MsgPackValue& value) { std::visit(*this, value.AsVariant()); }

    void operator()(std::monostate) { packer_.pack_nil(); }
    void operator()(bool flag) { flag ? packer_.pack_true() : packer_.pack_false(); }
    void operator()(std::int64_t number) { packer_.pack_int64(number); }
    void operator()(std::uint64_t number) { packer_.pack_uint64(number); }
    void operator()(double number) {
        // The library would pack a whole number as an integer, which a typed reader refuses.
        bytes += '\xCB';
        // The bits go out highest byte first: 1.0 becomes CB 3F F0 and six zero bytes. The packer
        // keeps no buffer of its own, so appending directly keeps the order.
        bytes += BytesOf(ByteConverter::GetBigEndian(std::bit_cast<std::uint64_t>(number)));
    }
    void operator()(const std::string& text) { packer_.pack_str(Size(text)).pack_str_body(text.data(), Size(text)); }
    void operator()(const MsgPackBinary& binary) {
        packer_.pack_bin(Size(binary.bytes)).pack_bin_body(binary.bytes.data(), Size(binary.bytes));
    }
    void operator()(const MsgPackArray& array) {
        packer_.pack_array(Size(array));
        for (const MsgPackValue& item : array) Pack(item);
    }
    void operator()(const MsgPackMap& map) {
        packer_.pack_map(Size(map));
        for (const auto& [key, value] : map) {
            Pack(key);
            Pack(value);
        }
    }

    /// The library's way out.
    void write(const char* data, std::size_t size) { bytes.append(data, size); }

    std::string bytes;

private:
    // MessagePack counts have 32 bits; a larger container throws here instead of being written
    // with a truncated count.
    static std::uint32_t Size(const auto& container) { return msgpack::checked_get_container_size(container.size()); }

    msgpack::packer<Packer> packer_{*this};
};

MsgPackValue FromObject(const msgpack::object& object) {
    const auto& via = object.via;
    switch (object.type) {
        case msgpack::type::NIL: return {};
        case msgpack::type::BOOLEAN: return via.boolean;
        case msgpack::type::NEGATIVE_INTEGER: return via.i64;
        case msgpack::type::POSITIVE_INTEGER:
            // Thus 5 becomes a std::int64_t, while 9223372036854775808, one past the signed
            // maximum, stays unsigned.
            return std::in_range<std::int64_t>(via.u64) ? MsgPackValue(static_cast<std::int64_t>(via.u64)) : via.u64;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: return via.f64;
        case msgpack::type::STR: return std::string(via.str.ptr, via.str.size);
        case msgpack::type::BIN: return MsgPackBinary{{via.bin.ptr, via.bin.size}};
        case msgpack::type::ARRAY: {
            MsgPackArray array;
            for (const auto& item : std::span(via.array.ptr, via.array.size)) array.push_back(FromObject(item));
            return array;
        }
        case msgpack::type::MAP: {
            MsgPackMap map;
            for (const auto& pair : std::span(via.map.ptr, via.map.size)) {
                // Pairs are appended without a search, so a repeated key is kept twice.
                map.emplace_back(FromObject(pair.key), FromObject(pair.val));
            }
            return map;
        }
        default: throw std::runtime_error("MessagePack extension types are not supported");
    }
}

}  // namespace

std::string MsgPackSerializeHelp::Serialize(const MsgPackValue& value) {
    Packer packer;
    packer.Pack(value);
    // A member is not moved implicitly on return, so without the move the whole text would be
    // copied.
    return std::move(packer.bytes);
}

MsgPackValue MsgPackSerializeHelp::Deserialize(std::string_view bytes) {
    // The library allocates for a count before it has seen the items, and each item takes at least a byte.
    const std::size_t most = bytes.size();
    // Five bytes that claim an array of a million items are refused, because the limit is then 5.
    const msgpack::unpack_limit limit(most, most, most, most, most, kMaxDepth);
    // The handle that owns the object tree is a temporary and dies with this statement, which is
    // why FromObject copies texts and binaries.
    return FromObject(msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit).get());
}

}  // namespace orvane
