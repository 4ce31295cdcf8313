/*
 * Feeds cut, damaged and badly named archives to the archive and stream readers and checks that
 * nothing lands outside the target folder. Each row of kReaders pairs a writer, which makes a
 * sound input, with its reader and the traits that decide which checks apply.
 * HostileInput::Accepts runs one reader on given bytes and leaves what came out in written. The
 * parameterized suite repeats that for each row, while the plain fixture walks the table itself or
 * builds special archives.
 */
#include "engine/core/values/Text.h"
#include "io/LittleEndian.h"
#include "io/archives/PackFolder.h"
#include "io/archives/RarCompress.h"
#include "io/codecs/GZIPHelper.h"
#include "io/codecs/LZ4Helper.h"
#include "io/codecs/LZMAHelper.h"
#include "io/codecs/ZIPHelper.h"
#include "support/Archives.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using Path = std::filesystem::path;
using namespace std::string_literals;

constexpr std::string_view kContent = "the content, the content, the content";

// Builds a pack by hand: the byte 1, the entry count, then for each entry a one-byte name length,
// the name, the block length, the LZ4 block and the plain length. Names have to stay short,
// because a long path takes two length bytes in this format.
std::string FolderPackOf(const FileMap& files) {
    std::string pack = '\1' + Int32Bytes(StoredLength(files.size()));
    for (const auto& [name, bytes] : files) {
        const std::string block = LZ4Helper::Compress(bytes);
        pack += static_cast<char>(name.size());
        pack += name;
        pack += Int32Bytes(StoredLength(block.size()));
        pack += block;
        pack += Int32Bytes(StoredLength(bytes.size()));
    }
    return pack;
}

// A fresh RarCompress serves each call, because an extractor that has finished ignores further
// calls.
void Extract(const Path& pack, const Path& folder) {
    RarCompress().DeCompress(pack, folder, nullptr, 0, true);
}

void Unpack(const Path& pack, const Path& folder) {
    PackFolder::Unpack(pack, folder, nullptr, LZ4Helper::DeCompressInto, nullptr, true, false);
}

// The entry map can be ignored only because kContent is also what the fixture's sound map holds,
// under the name that ReadOneStream writes to.
template <class Helper>
std::string OneStream(const FileMap& /*files*/) {
    return Helper::Compress(kContent);
}

template <class Helper>
void ReadOneStream(const Path& pack, const Path& folder) {
    Helper::DeCompress(pack, folder / "file");
}

enum Trait : unsigned {
    kChecksum = 1,    ///< of the content
    kNames = 2,       ///< it stores them
    kRootedNames = 4  ///< and they may begin with a separator
};

struct Reader {
    const char* name;
    std::string (*write)(const FileMap&);
    void (*read)(const Path& pack, const Path& folder);
    unsigned traits;
    /// How much of the end may be missing without any loss, because it only marks the end.
    std::size_t optionalTail = 0;

    friend void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }
};

const Reader kReaders[] = {
    {"ZipPack", [](const FileMap& files) { return ZipOf(files); }, Extract, kChecksum | kNames},
    {"RarPack", RarOf, Extract, kChecksum | kNames, 7},
    {"TarPack", TarOf, Extract, kNames, 512},
    {"GzipPack", [](const FileMap& files) { return GZIPHelper::Compress(TarOf(files)); }, Extract, kChecksum | kNames},
    {"ZipFolder", [](const FileMap& files) { return ZipOf(files, 0); }, ZIPHelper::ZipDecompress,
     kChecksum | kNames | kRootedNames},
    {"FolderPack", FolderPackOf, Unpack, kNames | kRootedNames},
    {"Zip", OneStream<ZIPHelper>, ReadOneStream<ZIPHelper>, kChecksum},
    {"Gzip", OneStream<GZIPHelper>, ReadOneStream<GZIPHelper>, kChecksum},
    {"Lzma", OneStream<LZMAHelper>, ReadOneStream<LZMAHelper>, 0},
    {"Lz4", OneStream<LZ4Helper>,
     [](const Path& pack, const Path& folder) { LZ4Helper::DeCompress(pack, folder / "file", int{kContent.size()}); },
     0},
};

class HostileInput : public EngineTest {
protected:
    /// Whether the reader takes the bytes. Either way, all that it writes lies in its folder, and is in `written`.
    bool Accepts(void (*read)(const Path&, const Path&), std::string_view bytes) {
        // The target lies two folders below around, so a name that climbs two levels out of it
        // still lands where the count below finds it. Clearing around first keeps files of an
        // earlier call out of that count.
        const Path around = Scratch() / "around";
        remove_all(around);
        engine::ReplaceFile(Scratch() / "pack", bytes);
        bool accepted = true;
        try {
            // Only runtime errors count as a refusal; another type of exception escapes and fails
            // the test.
            read(Scratch() / "pack", around / "one/target");
        } catch (const std::runtime_error& error) {
            EXPECT_STRNE(error.what(), "");
            accepted = false;
        }
        written = ReadFiles(around / "one/target");
        EXPECT_EQ(engine::ListFiles(around).size(), written.size());
        return accepted;
    }

    const FileMap sound{{"file", std::string(kContent)}};
    FileMap written;
};

class HostileInputTest : public HostileInput, public testing::WithParamInterface<Reader> {
protected:
    bool Accepts(std::string_view bytes) { return HostileInput::Accepts(GetParam().read, bytes); }
    bool Has(Trait trait) const { return (GetParam().traits & trait) != 0; }

    const std::string whole = GetParam().write(sound);
};
INSTANTIATE_TEST_SUITE_P(, HostileInputTest, testing::ValuesIn(kReaders), testing::PrintToStringParamName());

TEST_P(HostileInputTest, ACutAtAnyLengthFailsAndLeavesNoHalfFile) {
    ASSERT_TRUE(Accepts(whole));
    ASSERT_EQ(written, sound);
    // The bound leaves out cuts that take only optional end bytes, such as the last 512 of a TAR
    // archive. Shorter inputs have to fail, yet the entry may already be out in full if the cut
    // hit what follows it.
    for (std::size_t length = 0; length < whole.size() - GetParam().optionalTail; ++length) {
        EXPECT_FALSE(Accepts(whole.substr(0, length))) << length;
        EXPECT_TRUE(written.empty() || written == sound) << length;
    }
}

TEST_P(HostileInputTest, FlippedBytesAndWildLengthsNeverPassAChecksum) {
    // A TAR archive is mostly padding after its first entry's content has begun.
    for (std::size_t at = 0; at < std::min<std::size_t>(whole.size(), 520); ++at) {
        // The first damage flips one bit; the others are the largest positive number and -1 as
        // little-endian 32-bit values, which hit length fields wherever they lie.
        for (const std::string& damage :
             {std::string(1, static_cast<char>(whole[at] ^ 0x10)), "\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s}) {
            // Near the end, replace overwrites only the bytes left and appends the rest, so the
            // input can grow by up to three bytes.
            const bool accepted = Accepts(std::string(whole).replace(at, damage.size(), damage));
            if (!Has(kChecksum)) continue;
            EXPECT_TRUE(written == sound || (!accepted && written.empty())) << at << ' ' << engine::ToHex(damage);
        }
    }
}

TEST_F(HostileInput, NoNameLeavesTheFolder) {
    const std::string absolute = Scratch() / "around/absolute";
    for (const Reader& reader : kReaders) {
        if ((reader.traits & kNames) == 0) continue;
        for (const char* name : {"../up", "/../up", "a/../../up", "..\\up", "a/../../../up", ".."}) {
            EXPECT_FALSE(Accepts(reader.read, reader.write({{name, "x"}}))) << reader.name << ' ' << name;
        }
        // Readers with kRootedNames must take the absolute name and still keep the file below the
        // target.
        EXPECT_EQ(Accepts(reader.read, reader.write({{absolute, "x"}})), (reader.traits & kRootedNames) != 0)
            << reader.name;
    }
}

TEST_F(HostileInput, LinksAndDevicesFailTheExtraction) {
    // These TAR type flags stand for hard link, symbolic link, character device, block device and
    // pipe.
    for (const char type : {'1', '2', '3', '4', '6'}) {
        // If way became a link to the parent folder, the second entry would be written through it,
        // outside the target.
        const std::string tar = TarEntry("way", "", type, "..") + TarOf({{"way/up", "x"}});
        EXPECT_FALSE(Accepts(Extract, tar)) << type;
        EXPECT_THAT(written, IsEmpty());
    }
    ASSERT_TRUE(RunShell(Scratch(), "ln -s .. way && zip -qy link.zip way"));
    for (const auto read : {Extract, ZIPHelper::ZipDecompress}) {
        EXPECT_FALSE(Accepts(read, engine::ReadFile(Scratch() / "link.zip")));
        EXPECT_THAT(written, IsEmpty());
    }
}

}  // namespace
}  // namespace orvane::test
