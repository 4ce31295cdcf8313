#include <limits>

#include <zlib.h>

#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"
#include "net/tcp/TcpBuffer.h"
#include "net/tcp/TcpSocket.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace orvane::test {
namespace {

using engine::FromHex;
using engine::ToHex;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

class TcpBufferTest : public EngineTest, public FrameReceiver {
protected:
    bool isConnected() const override { return true; }
    void EnqueueEvent(int cmd, int stamp, FrameBody body) override {
        frames_.push_back(engine::Format("{0}/{1}/{2}", cmd, stamp, body.value_or("none")));
    }
    void Feed(std::string_view bytes) { reader_.Consume(bytes); }

    TcpBuffer reader_{*this};
    std::vector<std::string> frames_;
};

TEST_F(TcpBufferTest, KeyStreamsAreTheKnownOnes) {
    const struct {
        int modulus, cmd, stamp;
        std::string key;
    } cases[] = {
        {1000003, 769, 2, "db203917879b5d83a920a3d0"},
        {1000003, 770, 0, "00"},
        {1000003, -7, kMost, "19c44924aa8c696d4cf9c5705e6e1c8f"},
        {kMost, kMost, kLeast, "0f0e0cf8b0e0c0800000000000000000"},
        {251, 263, 9, "b2873aee"},
        {251, 263, 9, ""},
    };
    for (const auto& [modulus, cmd, stamp, key] : cases) {
        engine::Settings::Set("scramblerModulus", std::to_string(modulus));
        EXPECT_EQ(ToHex(TcpBuffer::GetKey(cmd, stamp, key.size() / 2)), key);
    }
    engine::Settings::Set("scramblerModulus", "0");
    EXPECT_THROW(TcpBuffer::GetKey(1, 1, 1), std::runtime_error);
}

TEST_F(TcpBufferTest, FramesAreTheKnownOnes) {
    EXPECT_EQ(ToHex(TcpBuffer::TransBytes(266, std::nullopt, 0)), "0000000a0000010a000000000080");
    EXPECT_EQ(ToHex(TcpBuffer::TransBytes(263, FromHex("81a17400"), 2)), "0000000d00000107000000020060c5a818");
    EXPECT_EQ(ToHex(TcpBuffer::TransBytes(769, FromHex("81a3747369a431303031"), 3)),
              "000000130000030100000003006b6654d318eabe37f2d3");
}

TEST_F(TcpBufferTest, FramesArriveWhereverTheStreamIsCut) {
    const std::string wire =
        GameFrame{1, 1, "x"}.Wire() + GameFrame{2, 0, ""}.Wire() + GameFrame{-3, -4, "last"}.Wire();
    for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
        Feed(wire.substr(0, cut));
        Feed(wire.substr(cut));
        EXPECT_THAT(std::exchange(frames_, {}), ElementsAre("1/1/x", "2/0/none", "-3/-4/last")) << cut;
    }
}

TEST_F(TcpBufferTest, AStampBelowItsCommandsHighestIsDroppedUntilTheReaderIsCleared) {
    for (const int stamp : {5, 7, 6, 7, 0, 6}) Feed(GameFrame{9, stamp, "b"}.Wire());
    Feed(GameFrame{8, 1, "b"}.Wire() + "half a head");
    reader_.Clear();
    Feed(GameFrame{9, 1, "b"}.Wire());
    EXPECT_THAT(frames_, ElementsAre("9/5/b", "9/7/b", "9/7/b", "9/0/b", "8/1/b", "9/1/b"));
}

TEST_F(TcpBufferTest, ALengthTooSmallIsNoBodyAndOneTooLargeIsAReadError) {
    const std::string rest = GameFrame{4, 0, ""}.Wire().substr(4);
    for (const int length : {8, 0, -1, kLeast}) Feed(TcpBuffer::intC2S(length) + rest);
    EXPECT_EQ(frames_, std::vector<std::string>(4, "4/0/none"));

    EXPECT_NO_THROW(Feed(TcpBuffer::intC2S(16 << 20) + rest));
    reader_.Clear();
    EXPECT_THROW(Feed(TcpBuffer::intC2S((16 << 20) + 1) + rest), SocketError);
}

TEST_F(TcpBufferTest, ACutOrEndlessStreamFailsToInflate) {
    const std::string zeros(TcpBuffer::kMaxInflatedSize + 1, '\0');
    std::string packed(1 << 20, '\0');
    uLongf size = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()),
              zeros.size(), 1);
    EXPECT_THAT([&] { TcpBuffer::unCompressData(packed); }, ThrowsMessage<InflateError>(HasSubstr("exceeds")));
    EXPECT_THAT([&] { TcpBuffer::unCompressData(packed.substr(0, 99)); },
                ThrowsMessage<InflateError>(HasSubstr("cut")));
}

}  // namespace
}  // namespace orvane::test
