#include "engine/core/values/Text.h"
#include "net/ByteConverter.h"
#include "net/MsgPackSerializeHelp.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using Help = MsgPackSerializeHelp;

TEST(MsgPackSerializeHelpTest, ValuesTakeTheirShortestFormAndComeBack) {
    const std::pair<MsgPackValue, std::string> cases[] = {
        {MsgPackMap(), "80"},
        {MsgPackMap{{"t", 0}}, "81a17400"},
        {MsgPackMap{{"tsi", 1001}, {"fid", "7"}}, "82a3747369cd03e9a3666964a137"},
        {MsgPackArray{{}, true, -33, 2.0}, "94c0c3d0dfcb4000000000000000"},
        {~std::uint64_t{0}, "cfffffffffffffffff"},
        {MsgPackBinary{"\xff"}, "c401ff"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(engine::ToHex(Help::Serialize(value)), hex);
        EXPECT_TRUE(Help::Deserialize(*engine::FromHex(hex) + "more") == value) << hex;
    }
}

TEST(MsgPackSerializeHelpTest, HostileBytesAreAnErrorAndNoAllocation) {
    for (const std::string hex : {"", "81a174", "c1", "ddffffffff", "dfffffffff", "dbffffffff", "d40100"}) {
        EXPECT_THROW(Help::Deserialize(*engine::FromHex(hex)), std::exception) << hex;
    }
    EXPECT_THROW(Help::Deserialize(std::string(100'000, '\x91') + '\x01'), std::exception);
}

TEST(ByteConverterTest, PutsIntegersAndFloatsInTheOrderAskedFor) {
    EXPECT_EQ(engine::ToHex(BytesOf(ByteConverter::GetBigEndian(std::uint16_t{0x0102}))), "0102");
    EXPECT_EQ(engine::ToHex(BytesOf(ByteConverter::GetLittleEndian(0x01020304))), "04030201");
    EXPECT_EQ(engine::ToHex(BytesOf(ByteConverter::GetBigEndian(1.0F))), "3f800000");
}

}  // namespace
}  // namespace orvane::test
