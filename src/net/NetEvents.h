#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/objects/Data.h"
#include "net/MsgPackSerializeHelp.h"
#include "net/tcp/TcpBuffer.h"
#include "util/ObjectPool.h"

namespace orvane {

/// Something that an `EventDispatcher` hands to the handlers of its type.
class Event : public IClear {
public:
    static constexpr std::string_view Event_Def = "event_def";

    void Clear() override { type.clear(); }

    std::string type;
};

/// A MessagePack value whose maps are found by text.
struct PlainValue : std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, MsgPackBinary,
                                 std::vector<PlainValue>, std::map<std::string, PlainValue>> {
    using variant::variant;
};

/// One received frame. It is pooled, so a handler must not keep it. Main thread only, apart from `Init`.
class NetDataEvent : public Event {
public:
    /// The type of a command's events: at least four upper-case hexadecimal digits.
    static std::string TypeOf(int cmd);
    /// Keys become their text forms; throws when one is an array or a map.
    static PlainValue Convert(const MsgPackValue& value);

    NetDataEvent& Init(int cmd, int stamp, FrameBody body);
    void Clear() override;

    int cmd() const { return cmd_; }
    int stamp() const { return stamp_; }
    /// The body as JSON, parsed once; no body reads as an empty object. Throws when it is not JSON, as do the next two.
    const engine::Data& body();
    bool isError();
    std::optional<std::string> errMsg();

    FrameBody body_str;

private:
    int cmd_ = 0;
    int stamp_ = 0;
    std::optional<engine::Data> body_;
};

/// A change of the connection's status.
class NetStatusEvent : public Event {
public:
    static constexpr std::string_view EVENT_CONNECTION_SUCCEED = "event_connection_succeed";
    static constexpr std::string_view EVENT_CONNECTION_FAIL = "event_connection_fail";
    static constexpr std::string_view EVENT_DISCONNECT = "event_disconnect";
    // The client never raises these two; the scripts use them among themselves.
    static constexpr std::string_view EVENT_RECONNECTION_SUCCEED = "event_reconnection_succeed";
    static constexpr std::string_view EVENT_CONNECTION_TIMEOUT = "event_connection_timeout";

    NetStatusEvent& Init(std::string_view status);
    NetStatusEvent& Init(std::string_view status, std::string text);

    std::optional<std::string> message;
};

}  // namespace orvane
