#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvane {

struct MsgPackValue;

/// Bytes, which MessagePack tells apart from a text.
struct MsgPackBinary {
    std::string bytes;

    bool operator==(const MsgPackBinary&) const = default;
};
using MsgPackArray = std::vector<MsgPackValue>;
/// The pairs keep the order in which they were added.
using MsgPackMap = std::vector<std::pair<MsgPackValue, MsgPackValue>>;

/// Any MessagePack value; nil at first. An unpacked integer is unsigned only when it is too large to be signed.
struct MsgPackValue : std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string,
                                   MsgPackBinary, MsgPackArray, MsgPackMap> {
    using variant::variant;

    const variant& AsVariant() const { return *this; }
};

/// A message record for code that keeps a head beside its bytes.
struct MsgPacket {
    std::uint16_t id = 0;
    std::int32_t seq = 0;
    std::uint16_t errorNumber = 0;  ///< `errno` is a macro
    std::string data;
};

/// Turns the framework's requests into body bytes, and back. Any thread.
class MsgPackSerializeHelp {
public:
    /// `Serialize(MsgPackMap{{"t", 0}})`. Integers take their shortest form.
    static std::string Serialize(const MsgPackValue& value);
    /// The value at the start of the bytes. Throws when it is cut, damaged, or nested deeper than 64.
    static MsgPackValue Deserialize(std::string_view bytes);
};

}  // namespace orvane
