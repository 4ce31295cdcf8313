/*
 * Fills the pooled events that carry frames and status changes, and turns their contents into
 * forms that handlers can use. Init stores a frame's body unparsed; the first call of body()
 * parses it and keeps the result, on which errMsg() and isError() build. Convert is separate from
 * that: it turns a MessagePack tree into a PlainValue by recursion.
 */
#include "net/NetEvents.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace orvane {
namespace {

using engine::Data;
using engine::Format;

struct KeyText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const MsgPackBinary& binary) const { return binary.bytes; }
    template <class Value>
    std::string operator()(const Value& value) const {
        // Arrays and maps are both vectors, so this one test catches the two.
        if constexpr (engine::kIsA<Value, std::vector>) {
            throw std::runtime_error("a MessagePack key that is an array or a map has no text form");
        } else {
            return Format("{0}", value);
        }
    }
};

struct Converter {
    PlainValue operator()(const MsgPackArray& array) const {
        std::vector<PlainValue> items;
        for (const MsgPackValue& item : array) items.push_back(NetDataEvent::Convert(item));
        return items;
    }
    PlainValue operator()(const MsgPackMap& map) const {
        std::map<std::string, PlainValue> members;
        for (const auto& [key, value] : map)
            members[std::visit(KeyText(), key.AsVariant())] = NetDataEvent::Convert(value);
        return members;
    }
    PlainValue operator()(const auto& scalar) const { return scalar; }
};

}  // namespace

std::string NetDataEvent::TypeOf(int cmd) {
    // The cast makes a negative command print as its 32 bits: 26 gives 001A and -1 gives FFFFFFFF.
    return Format("{0:04X}", static_cast<std::uint32_t>(cmd));
}

PlainValue NetDataEvent::Convert(const MsgPackValue& value) {
    return std::visit(Converter(), value.AsVariant());
}

NetDataEvent& NetDataEvent::Init(int cmd, int stamp, FrameBody body) {
    type = TypeOf(cmd);
    cmd_ = cmd;
    stamp_ = stamp;
    body_str = std::move(body);
    // The event is reused, and body() would otherwise return the JSON of the frame before.
    body_.reset();
    return *this;
}

void NetDataEvent::Clear() {
    Event::Clear();
    body_str.reset();
    body_.reset();
}

const Data& NetDataEvent::body() {
    // Only the size: a body may hold an account's secrets.
    engine::Log::Plain("body_str:{0}$", body_str ? Format("{0} bytes", body_str->size()) : "");
    // If parsing throws, body_ stays empty and the next call tries again. The returned reference
    // holds until the next Init or Clear.
    if (!body_) body_ = Data::Parse(body_str.value_or("{}"), Format("the body of command {0}", cmd_));
    return *body_;
}

bool NetDataEvent::isError() {
    return errMsg().has_value();
}

std::optional<std::string> NetDataEvent::errMsg() {
    const Data& json = body();
    // A body that is valid JSON but no object, such as an array, counts as free of errors.
    const std::optional<Data> message = json.IsObject() ? json.Find("errMsg") : std::nullopt;
    if (!message) return std::nullopt;
    return message->IsText() ? message->As<std::string>() : message->ToJson();
}

NetStatusEvent& NetStatusEvent::Init(std::string_view status) {
    type = status;
    return *this;
}

NetStatusEvent& NetStatusEvent::Init(std::string_view status, std::string text) {
    message = std::move(text);
    return Init(status);
}

}  // namespace orvane
