/*
 * Takes data through the codecs from file to file, from stream to stream and in memory, and checks
 * the layouts they share with other programs. The typed suite repeats its tests for LZMA, ZIP and
 * GZIP, which fill up a result array that is too long. LZ4 has a test of its own, because there a
 * given size must match exactly.
 */
#include <sstream>

#include "engine/core/values/Text.h"
#include "io/archives/ZipReader.h"
#include "io/codecs/GZIPHelper.h"
#include "io/codecs/LZ4Helper.h"
#include "io/codecs/LZMAHelper.h"
#include "io/codecs/ZIPHelper.h"
#include "support/Archives.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using engine::ReadFile;
using namespace std::string_literals;

template <class Helper>
class CodecFormsTest : public EngineTest {};
using Helpers = testing::Types<LZMAHelper, ZIPHelper, GZIPHelper>;
TYPED_TEST_SUITE(CodecFormsTest, Helpers, );

TYPED_TEST(CodecFormsTest, FilesAndStreamsComeBackWhole) {
    // The this-> is needed because the base class depends on the type parameter.
    const std::filesystem::path folder = this->Scratch();
    for (const std::string& plain : {""s, Noise(70'000) + std::string(200'000, 'z')}) {
        WriteFiles(folder, {{"plain", plain}});
        // The returned number is the size of the plain file, not of the packed one.
        EXPECT_EQ(TypeParam::Compress(folder / "plain", folder / "packed"), std::ssize(plain));
        TypeParam::DeCompress(folder / "packed", folder / "out");
        EXPECT_TRUE(ReadFile(folder / "out") == plain);

        std::stringstream input(plain), packed, output;
        TypeParam::Compress(input, packed);
        // A stream has no file name, so equal bytes show that the path does not enter the packed
        // form.
        EXPECT_TRUE(packed.str() == TypeParam::CompressFile(folder / "plain"));
        TypeParam::DeCompress(packed, output);
        EXPECT_TRUE(output.str() == plain);
    }
}

TYPED_TEST(CodecFormsTest, AFixedArrayIsFilledUpButNeverOverrun) {
    const std::string packed = TypeParam::Compress("0123456789");
    EXPECT_EQ(TypeParam::DeCompress(packed, 10), "0123456789");
    // Size 12 leaves two zero bytes after the ten characters; the s suffix keeps them in the
    // expected text.
    EXPECT_EQ(TypeParam::DeCompress(packed, 12), "0123456789\0\0"s);
    EXPECT_THROW(TypeParam::DeCompress(packed, 8), CodecError);
    EXPECT_THROW(TypeParam::DeCompress(packed, -1), CodecError);
}

using CodecTest = EngineTest;

TEST_F(CodecTest, LzmaFilesHaveTheNineByteHead) {
    const std::string plain = "abcabcabcabcabcabcabcabc";
    // The head is five bytes of LZMA properties and the plain length in four, here 0x18 = 24.
    const std::string known = *engine::FromHex("5d000080001800000000309888aaeda05d1efffffdac1000");
    EXPECT_EQ(LZMAHelper::DeCompress(known, 24), plain);

    const std::string ours = LZMAHelper::Compress(plain);
    // Fourteen bytes cover the nine of the head and the first five of the compressed data.
    EXPECT_EQ(ours.substr(0, 14), known.substr(0, 14));
    EXPECT_LT(ours.size(), known.size()) << "ours has no end marker";
}

TEST_F(CodecTest, Lz4DecodesToExactlyTheGivenSize) {
    const std::string plain = Noise(100) + std::string(100'000, 'z');
    const std::string block = LZ4Helper::Compress(plain);
    EXPECT_TRUE(LZ4Helper::DeCompress(block, 100'100) == plain);
    // A size of 0 leaves the length open; another number must be exact, so one byte more or less
    // than 100,100 fails.
    EXPECT_TRUE(LZ4Helper::DeCompress(block, 0) == plain);
    EXPECT_EQ(LZ4Helper::DeCompress(LZ4Helper::Compress(""), 0), "");
    for (const int size : {-1, 100'099, 100'101, 2'000'000'000}) {
        EXPECT_THROW(LZ4Helper::DeCompress(block, size), CodecError) << size;
    }
    // The size is right here, but the target holds only 100 bytes.
    std::string tooShort(100, '\0');
    EXPECT_THROW(LZ4Helper::DeCompressInto(block, 100'100, tooShort), CodecError);
}

TEST_F(CodecTest, AOneStreamZipIsItsFirstEntry) {
    const std::string zip = ZIPHelper::Compress("text");
    EXPECT_EQ(ZipReader::OpenBytes(zip).Entry(0).name, "___");
    EXPECT_EQ(ZIPHelper::DeCompress(ZipOf({{"a", "first"}, {"b", "second"}}), 5), "first");
    EXPECT_THROW(ZIPHelper::DeCompress(ZipOf({}), 5), CodecError);
}

TEST_F(CodecTest, OtherToolsAcceptWhatWeWrite) {
    // The folder's own path turns up again inside it, and must stay in the entry's name.
    const std::string folder = Scratch() / "in";
    const FileMap files{{"a.txt", "one"}, {folder.substr(1) + "/tên.txt", Noise(5000)}};
    WriteFiles(folder, files);
    // This file is missing from files, so the comparison at the end shows that the pattern kept it
    // out.
    WriteFiles(folder, {{"skipped.bin", ""}});
    ZIPHelper::ZipCompress(folder, Scratch() / "folder.zip", "*.txt", 6);
    ZIPHelper::Compress(folder + "/a.txt", Scratch() / "one.zip");
    GZIPHelper::Compress(folder + "/a.txt", Scratch() / "one.gz");
    EXPECT_TRUE(RunShell(Scratch(), "unzip -tq folder.zip && unzip -tq one.zip && zcat one.gz | cmp - in/a.txt"));

    ZIPHelper::ZipDecompress(Scratch() / "folder.zip", Scratch() / "out");
    EXPECT_EQ(ReadFiles(Scratch() / "out"), files);
}

TEST_F(CodecTest, ZipDecompressMakesAFolderForAFolderEntry) {
    create_directories(Scratch() / "in/empty");
    ASSERT_TRUE(RunShell(Scratch(), "zip -qr folder.zip in"));
    ZIPHelper::ZipDecompress(Scratch() / "folder.zip", Scratch() / "out");
    // The folder holds no file, so only its own entry can bring it into being.
    EXPECT_TRUE(engine::IsFolder(Scratch() / "out/in/empty"));
}

}  // namespace
}  // namespace orvane::test
