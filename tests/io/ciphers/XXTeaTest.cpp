/*
 * Checks XXTea's repeating XOR mask against a plain byte loop, and its cipher against known
 * answers. EncryptBytes and DecryptBytes work on raw bytes, while Encrypt and Decrypt use Base64
 * both inside and outside the cipher. The last test relies on that to build a text that fails only
 * at the inner step.
 */
#include "engine/core/values/Text.h"
#include "io/ciphers/EncryptUtil.h"
#include "io/ciphers/XXTea.h"
#include "io/codecs/Codec.h"
#include "support/Archives.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using engine::ToHex;

TEST(XXTeaTest, MaskRepeatsTheKeyOverAnyLength) {
    for (const std::size_t keySize : {1U, 3U, 8U, 1000U, 1500U}) {
        for (const std::size_t size : {1U, 15U, 17U, 1024U, 3100U}) {
            const std::string key = Noise(keySize, 2);
            std::string masked = Noise(size);
            std::string expected = masked;
            for (std::size_t i = 0; i < size; ++i) expected[i] = static_cast<char>(expected[i] ^ key[i % keySize]);
            XXTea::EncryptXor(masked, key);
            EXPECT_EQ(masked, expected) << size << " bytes, key of " << keySize;
        }
    }
}

TEST(XXTeaTest, MaskRefusesAnEmptyKeyOrText) {
    // A single space is a valid key: 0x61 ^ 0x20 is 0x41, which turns lower case into upper case.
    EXPECT_EQ(XXTea::DecryptXorText("ab", " "), "AB");
    EXPECT_THROW(XXTea::EncryptXorText("ab", ""), CodecError);
    EXPECT_THROW(XXTea::EncryptXorText("", "k"), CodecError);
}

TEST(XXTeaTest, GivesTheKnownAnswers) {
    struct Case {
        std::string plain, key, cipher;
    };
    // The cipher is as long as the plain text rounded up to four-byte words, plus one word: 1 byte
    // gives 8, and 12 give 16.
    for (const Case& c : {Case{"A", "key", "94020e2a161163a8"},
                          Case{"twelve bytes", "a key of twenty byte", "3c06428725ba78d6f94888775c3f9ca4"}}) {
        EXPECT_EQ(ToHex(*XXTea::EncryptBytes(c.plain, c.key)), c.cipher);
        EXPECT_EQ(XXTea::DecryptBytes(*engine::FromHex(c.cipher), c.key), c.plain);
    }
    // The 21 characters of the address become 28 in the inner Base64, 32 bytes after encryption
    // and 44 characters in the outer Base64.
    for (const Case& c : {Case{"http://127.0.0.1/ver/", "address-key", "GvB2zRWl7ManfkZAfeZ/dH2dIMAc+MmnaUtRe4FixrI="},
                          Case{"你好", "k", "cGOtq0L2eSJT1rzO"}, Case{"", "k", ""}}) {
        EXPECT_EQ(XXTea::Encrypt(c.plain, c.key), c.cipher);
        EXPECT_EQ(XXTea::Decrypt(c.cipher, c.key), c.plain);
    }
    // Empty bytes have no cipher at all, whereas the empty text above stays an empty text.
    EXPECT_EQ(XXTea::EncryptBytes("", "k"), std::nullopt);
}

TEST(XXTeaTest, RefusesWhatItDidNotEncrypt) {
    EXPECT_THROW(XXTea::Decrypt("cGOtq0L2eSJT1rzO", "another key"), CodecError);
    EXPECT_THROW(XXTea::Decrypt("not Base64!", "k"), CodecError);
    EXPECT_THROW(XXTea::DecryptBytes("\xFF", "k"), CodecError);
    EXPECT_THAT([] { XXTea::Decrypt(EncryptUtil::Encode(*XXTea::EncryptBytes("?", "k")), "k"); },
                ThrowsMessage<CodecError>(HasSubstr("Error in base64Decode")));
}

}  // namespace
}  // namespace orvane::test
