/*
 * Checks EncryptUtil's Base64, MD5 and AES against known values and its number test against edge
 * cases. Encrypt returns Base64 text, so the AES test decodes it before looking at single blocks,
 * while Decipher takes the text as it is.
 */
#include "engine/core/values/Text.h"
#include "io/ciphers/EncryptUtil.h"
#include "io/codecs/Codec.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using engine::FromHex;
using engine::ToHex;

TEST(EncryptUtilTest, Base64DropsPaddingAndRefusesOtherTexts) {
    for (const auto& [plain, coded] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncryptUtil::Encode(plain), coded);
        EXPECT_EQ(EncryptUtil::Decode(coded), plain);
    }
    // The two characters carry the bits 101101 and 100100; the first eight make B6, and the
    // remaining 0100 are dropped although they are not zero.
    EXPECT_EQ(EncryptUtil::Decode("tk=="), "\xB6");
    EXPECT_EQ(EncryptUtil::Decode("Zm9v\r\nYmFy "), "foobar");
    // Missing padding, padding in place of data, text after the padding, and a foreign character.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(EncryptUtil::Decode(text), CodecError) << text;
    }
}

TEST(EncryptUtilTest, Md5GivesThePublishedDigests) {
    EXPECT_EQ(EncryptUtil::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncryptUtil::HashToMD5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");

    const TemporaryFolder folder;
    engine::ReplaceFile(folder / "million", std::string(1'000'000, 'a'));
    EXPECT_EQ(EncryptUtil::md5file(folder / "million"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_THAT([&] { EncryptUtil::md5file(folder / "missing"); },
                ThrowsMessage<std::exception>(HasSubstr("md5file() fail, error:")));
}

TEST(EncryptUtilTest, AesGivesThePublishedBlocksForEachKeyLength) {
    const std::string plain = *FromHex("00112233445566778899aabbccddeeff");
    const std::string key = *FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    for (const auto& [size, block] : {std::pair(16U, "69c4e0d86a7b0430d8cdb78070b4c55a"),
                                      {24U, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                      {32U, "8ea2b7ca516745bfeafc49904b496089"}}) {
        const std::string text = EncryptUtil::Encrypt(plain, key.substr(0, size));
        const std::string bytes = EncryptUtil::Decode(text);
        // A plain text of exactly 16 bytes gets a whole block of padding, so 32 come out and only
        // the first 16 are the published block.
        EXPECT_EQ(bytes.size(), 32U);
        EXPECT_EQ(ToHex(bytes.substr(0, 16)), block);
        EXPECT_EQ(EncryptUtil::Decipher(text, key.substr(0, size)), plain);
        // This key has a valid length, so the failure comes from the decrypted data and not from a
        // check of the key.
        EXPECT_THROW(EncryptUtil::Decipher(text, "another 16 bytes"), CodecError);
    }
    EXPECT_THROW(EncryptUtil::Encrypt(plain, "ten bytes."), CodecError);
}

TEST(EncryptUtilTest, OnlyNumberCharactersAreNumeric) {
    // Digits of other scripts, Roman numeral characters and superscripts count too, not just 0 to
    // 9.
    for (const char* text : {"123", "٣", "Ⅷ", "²"}) EXPECT_TRUE(EncryptUtil::IsNumeric(text)) << text;
    for (const char* text : {"", "-1", "1.5", "1 ", "\xFF"}) EXPECT_FALSE(EncryptUtil::IsNumeric(text)) << text;
}

}  // namespace
}  // namespace orvane::test
