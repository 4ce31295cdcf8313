// What the servers and the device side send.

#include <tuple>

#include <zlib.h>

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/values/Text.h"
#include "engine/device/DeviceBridge.h"
#include "engine/script/modules/ByteBuffer.h"
#include "fuzz/Target.h"
#include "io/LittleEndian.h"
#include "net/NetEvents.h"
#include "net/SocketManager.h"
#include "net/tcp/TcpBuffer.h"
#include "platform/reports/LogHelp.h"
#include "platform/sdk/SDKHelper.h"

namespace orvane::fuzz {
namespace {

using engine::DeviceBridge;

std::string Deflated(std::string_view bytes) {
    // Goes in as the room there is, by zlib's upper bound for this input, and comes back as the
    // length used. The unused tail is then cut off.
    uLongf size = compressBound(bytes.size());
    std::string deflated(size, '\0');
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    return deflated.substr(0, size);
}

/// All that a connection makes of a stream that arrives in pieces of one size.
struct Reception final : FrameReceiver {
    // The whole stream is read within the constructor. The members below already have their
    // initial values when this body runs, so the buffer may call back into them, and it is gone
    // before the object is handed out.
    Reception(std::string_view stream, std::size_t pieceSize) {
        TcpBuffer buffer(*this);
        // A piece is kept until Consume has used it up, so the frames behind a dropped one are
        // still read. This needs Consume to move past a bad frame before it throws, or the loop
        // would not end. An empty stream ends at once, which is why a piece size of 0 does no harm
        // there.
        for (std::string_view piece; !ended && !(piece.empty() && stream.empty());) {
            if (piece.empty()) piece = Take(stream, pieceSize);
            try {
                buffer.Consume(piece);
            } catch (const InflateError&) {
                ++dropped;
            } catch (const SocketError&) {
                // Unlike a frame that fails to inflate, this ends the stream, and what is left of
                // it stays unread.
                ended = true;
            }
        }
    }

    bool isConnected() const override { return true; }
    void EnqueueEvent(int cmd, int stamp, FrameBody body) override { frames.emplace_back(cmd, stamp, std::move(body)); }

    std::vector<std::tuple<int, int, FrameBody>> frames;
    int dropped = 0;
    bool ended = false;
};

void ReadGameFrames(std::string_view bytes) {
    const Reception whole(bytes, bytes.size());
    // Pieces of 5 bytes cut frames at odd places: 12 bytes arrive as 5, 5 and 2.
    const Reception trickled(bytes, 5);
    Require(whole.frames == trickled.frames && whole.dropped == trickled.dropped && whole.ended == trickled.ended,
            "frames read alike however they arrive");
    // Refuses only after the comparison, so that both readings must also agree on streams that end
    // the connection.
    if (whole.ended) throw SocketError("the connection has ended");
}

Inputs GameFrameSeeds() {
    std::string compressed = TcpBuffer::TransBytes(9, Deflated(std::string(300, 'z')), 0);
    // The body is deflated before TransBytes gets it, so the mark for that in the head's last byte
    // is set by hand.
    compressed[TcpBuffer::HEAD_SIZE - 1] = 1;
    return {TcpBuffer::TransBytes(266, std::nullopt, 0), compressed + TcpBuffer::TransBytes(9, "", 4),
            TcpBuffer::TransBytes(7, "new", 3) + TcpBuffer::TransBytes(7, "stale", 2)};
}

/// A target of its own, because no mutation of a frame's head survives the scrambler.
void ReadFrameBody(std::string_view bytes) {
    const bool isDeflated = Accepts([&] { TcpBuffer::unCompressData(bytes); });
    const bool isJson = Accepts([&] { NetDataEvent().Init(1, 0, std::string(bytes)).errMsg(); });
    // MessagePack is tried only when both other readings refuse, and then its refusal is that of
    // the whole input.
    if (isDeflated || isJson) return;

    const MsgPackValue value = MsgPackSerializeHelp::Deserialize(bytes);
    NetDataEvent::Convert(value);
    MsgPackSerializeHelp::Serialize(value);
}

Inputs FrameBodySeeds() {
    const MsgPackMap request{{"t", -300}, {7, MsgPackArray{1.5, true, MsgPackBinary{"raw"}, MsgPackMap{{"a", "b"}}}}};
    return {MsgPackSerializeHelp::Serialize(request), R"({"errMsg": "full", "items": [1, 2.5, null]})",
            Deflated("squeezed squeezed squeezed")};
}

/// Trusts each length, as a script would.
void ReadTexts(engine::ByteBuffer buffer) {
    // Each round takes a length of 2 bytes and as many bytes as it says, so 5 and "hello" use up
    // 7. A std::out_of_range is a logic_error, which Accepts would let through as a fault, hence
    // the change of type.
    try {
        while (buffer.Remaining() > 0) buffer.ReadBytes(buffer.Read<std::int16_t>());
    } catch (const std::out_of_range& error) {
        throw SocketError(error.what());  // this is how a buffer refuses, and a Lua error to the script
    }
}

void ReadScriptSocket(std::string_view bytes) {
    std::string rebuilt;
    std::string_view unread = bytes;
    // TakeMessage moves the view past each message that it answers. A length that promises more
    // than has arrived yields nothing and stays in the view, like the 90 of the second seed.
    while (const std::optional<std::string_view> message = SocketManager::TakeMessage(unread)) {
        rebuilt += Int32Bytes(static_cast<int>(message->size())).append(*message);
        ReadTexts(engine::ByteBuffer(std::string(*message)));
    }
    // The messages with their lengths put back, and then the unread rest, must give the input
    // again. An empty message counts with the 4 bytes of its length.
    Require(rebuilt.append(unread) == bytes, "no byte is lost");
}

Inputs ScriptSocketSeeds() {
    // The low two bytes of a little-endian number are the same number as a short, which makes the
    // text 2 + 5 = 7 bytes long.
    const std::string text = Int32Bytes(5).substr(0, 2) + "hello";
    return {Int32Bytes(0), Int32Bytes(7) + text + Int32Bytes(14) + text + text + Int32Bytes(90) + "more to come"};
}

/// The phone's activity, but that each text which it answers is the input.
class EchoActivity final : public engine::DeviceObject {
public:
    EchoActivity() : DeviceObject("Echo") {}

    engine::DeviceValue Invoke(std::string_view method, const engine::DeviceArguments& arguments) override {
        // The real phone is asked each time, so that an answer keeps its type: a string is
        // replaced by the input, while anything else goes back unchanged.
        const engine::DeviceValue real = phone_->Invoke(method, arguments);
        return std::holds_alternative<std::string>(real) ? engine::DeviceValue(answer) : real;
    }

    std::string answer;

private:
    // Fetched while the echo is being made, before StartPhone puts it in the phone's place.
    // Fetched later, it would be the echo itself, and Invoke would call itself without end.
    engine::DeviceHandle phone_ = DeviceBridge::CurrentActivity();
};

std::shared_ptr<EchoActivity> StartPhone() {
    auto activity = std::make_shared<EchoActivity>();
    DeviceBridge::Class(DeviceBridge::kPlayerClass)->SetField("currentActivity", activity);

    const auto root = engine::SceneObject::Create("Root");
    // The root stays inactive until the platform is set and the components are in place, so that
    // they are switched on together and configured.
    root->SetActive(false);
    root->Add<GameConfig>()->platformTag = PlatformDataEnum::AndroidFullPackage;
    root->Add<Engine>();
    root->Add<LogHelp>();
    root->SetActive(true);
    engine::FrameLoop::RunFrame();
    return activity;
}

/// The input serves as a message, and as the reply to each question.
void ReadSdkMessage(std::string_view bytes) {
    // Built at the first input and kept, so later inputs meet the same objects with whatever state
    // earlier ones have left.
    static const std::shared_ptr<EchoActivity> activity = StartPhone();
    // The reference is to the activity's own answer, so the message and the replies are one and
    // the same text.
    const std::string& text = activity->answer = bytes;
    SDKHelper& sdk = *SDKHelper::instance();

    sdk.Receive("OnMessage", text);
    sdk.Receive("OnSignalStrengthsChanged", text);
    Accepts([&] { sdk.GetCallStringMethodResult("Class", "Method", ""); });
    Accepts([] { LogHelp::instance()->InitDeviceInfo(); });
    engine::FrameLoop::RunFrame();
}

Inputs SdkMessageSeeds() {
    return {std::string(SDKHelper::MSG_LOGIN_SUCCESS), "photoResult::/sdcard/photo.png", "-71.5",
            R"({"exits": "true", "result": "true"})",
            R"({"udid": "u", "device_model": "m", "os_ver": "9", "group_id": "3", "os_name": "a", "mac_addr": null})"};
}

}  // namespace

std::vector<Target> MessageTargets() {
    return {{"game-frames", ReadGameFrames, GameFrameSeeds},
            {"frame-bodies", ReadFrameBody, FrameBodySeeds},
            {"script-socket", ReadScriptSocket, ScriptSocketSeeds},
            {"sdk-messages", ReadSdkMessage, SdkMessageSeeds}};
}

}  // namespace orvane::fuzz
