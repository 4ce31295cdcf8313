/*
 * Pins the masks, the accept list and the script cipher of BundleCryptosystem to known values. Its
 * static calls share state: SetXXTeaKeyBytes loads the keys that the masks use, and the list saved
 * last decides what is accepted.
 */
#include "assets/AssetConst.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"
#include "io/ciphers/BundleCryptosystem.h"
#include "io/codecs/Codec.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using BundleCryptosystemTest = EngineTest;
using Keeper = BundleCryptosystem;
using engine::ToHex;

TEST_F(BundleCryptosystemTest, MasksWithTheDecodedKeys) {
    Keeper::SetXXTeaKeyBytes();
    // Masking zero bytes shows the key itself; in the next line the fifth byte equals the first,
    // where a four-byte key starts again.
    EXPECT_EQ(ToHex(Keeper::ConfuseLuaFile(std::string(2, '\0'))), "b6b6");
    EXPECT_EQ(ToHex(Keeper::ConfuseLuaFileEx(std::string(5, '\0'))), "91bb6b9b91");
    AssetConst::SetXXTeaKeyStr("abcdef");
    EXPECT_THROW(Keeper::SetXXTeaKeyBytes(), CodecError);
}

TEST_F(BundleCryptosystemTest, TheHeadOfTheListDecidesWhatIsAccepted) {
    EXPECT_FALSE(Keeper::CheckContainThisMD5("a"));
    EXPECT_TRUE(Keeper::SaveAppLuaMd5s("true;a;b"));
    EXPECT_TRUE(Keeper::CheckContainThisMD5("b"));
    EXPECT_FALSE(Keeper::CheckContainThisMD5("c"));
    EXPECT_THAT(TakeLines(), Contains("CheckContainThisMD5 code count=3 ; value=true"));

    // A head of "false" turns the check off, so even "c" passes, which neither list holds.
    EXPECT_TRUE(Keeper::SaveAppLuaMd5s("false"));
    EXPECT_TRUE(Keeper::CheckContainThisMD5("c"));
}

TEST_F(BundleCryptosystemTest, DesGivesTheKnownAnswerUnderTheDefaultKey) {
    const std::string cipher = Keeper::EncryptLuaFile("print('hi')");
    // The 11 characters are padded to two DES blocks of 8 bytes.
    EXPECT_EQ(ToHex(cipher), "ac2103113c7c6abe260c5e8a4af0dc80");
    EXPECT_EQ(Keeper::DecodeLuaFile(cipher), "print('hi')");
    engine::Settings::Set("luaFileKey", "otherkey");
    EXPECT_THAT([&] { Keeper::DecodeLuaFile(cipher); }, ThrowsMessage<CodecError>(HasSubstr("DecodeLuaFile Failed!")));
}

}  // namespace
}  // namespace orvane::test
