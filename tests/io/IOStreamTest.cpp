/*
 * Checks the bytes that IOStream writes, how its reads behave on files that are too short, and
 * what each FileMode does to an old or missing file. Open goes through the stream's own path
 * lookup while File names the same record on disk, so a test can prepare or inspect the bytes
 * directly.
 */
#include "engine/core/values/Text.h"
#include "io/IOStream.h"
#include "io/codecs/Codec.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using engine::ReadFile;

class IOStreamTest : public EngineTest {
protected:
    std::filesystem::path File() const { return DataFolder() / "User/record"; }
    static std::optional<IOStream> Open(FileMode mode) { return IOStream::OpenStream("/User/record", mode); }

    IOStream Holding(std::string_view hex) const {
        engine::ReplaceFile(File(), *engine::FromHex(hex));
        return *Open(FileMode::Open);
    }
};

TEST_F(IOStreamTest, ReadsBackWhatItWroteInItsStoredForm) {
    IOStream output = *Open(FileMode::Create);
    output.WriteBool(true);
    output.WriteInt(-2);
    output.WriteFloat(1.5F);
    output.WriteString("é", true);
    output.WriteString("z", false);
    output.Close();
    // One byte for the bool, four little-endian bytes each for the int and the float, the count 2
    // before the two bytes of the text, and the bare "z": 16 bytes in all.
    EXPECT_EQ(engine::ToHex(ReadFile(File())), "01feffffff0000c03f02000000c3a97a");
    EXPECT_THROW(output.WriteInt(1), engine::FileError);

    IOStream input = *Open(FileMode::Open);
    EXPECT_TRUE(input.ReadBool());
    EXPECT_EQ(input.ReadInt(), -2);
    EXPECT_EQ(input.ReadFloat(), 1.5F);
    EXPECT_EQ(input.ReadString(), "é");
    std::string rest;
    input.BeginReadAll(rest).get();
    // The text gets the length of the whole file, 16, although only one byte was left to read; the
    // other 15 are zero.
    EXPECT_EQ(rest, "z" + std::string(15, '\0'));
}

TEST_F(IOStreamTest, ShortFilesGiveWhatTheyHold) {
    EXPECT_EQ(Holding("07000000").ReadInt(), 7);
    EXPECT_TRUE(Holding("02").ReadBool());
    // Three bytes in the whole file give 0, not 7, whereas the two bytes left after a full int
    // below count as low bytes and give 0x0302.
    EXPECT_EQ(Holding("070000").ReadInt(), 0);
    EXPECT_EQ(Holding("").ReadString(), "");

    IOStream record = Holding("010000000203");
    EXPECT_EQ(record.ReadInt(), 1);
    EXPECT_EQ(record.ReadInt(), 0x0302);
    EXPECT_EQ(record.ReadInt(), 0);
}

TEST_F(IOStreamTest, RefusesATextCountThatTheFileCannotHold) {
    for (const char* hex : {"030000006162", "ffffff7f61", "ffffffff61", "0000008061"}) {
        EXPECT_THROW(Holding(hex).ReadString(), CodecError) << hex;
    }
}

TEST_F(IOStreamTest, EachModeTreatsAnOldOrMissingFileInItsOwnWay) {
    struct Case {
        FileMode mode;
        std::string overOld, overNothing;
    };
    for (const Case& c : {Case{FileMode::CreateNew, "refused", "N"}, Case{FileMode::Create, "N", "N"},
                          Case{FileMode::Open, "Nld", "refused"}, Case{FileMode::OpenOrCreate, "Nld", "N"},
                          Case{FileMode::Truncate, "N", "refused"}, Case{FileMode::Append, "oldN", "N"},
                          Case{FileMode::Replace, "N", "N"}}) {
        const auto write = [&]() -> std::string {
            std::optional<IOStream> record = Open(c.mode);
            if (!record) return "refused";
            record->WriteString("N", false);
            record->Close();
            return ReadFile(File());
        };
        engine::ReplaceFile(File(), "old");
        EXPECT_EQ(write(), c.overOld);
        // Removing the parent folder too means that the creating modes have to make it again.
        remove_all(File().parent_path());
        EXPECT_EQ(write(), c.overNothing);
    }
}

TEST_F(IOStreamTest, AReplacementThatIsNotClosedLeavesTheOldFile) {
    engine::ReplaceFile(File(), "old");
    // The temporary stream is destroyed at the semicolon without Close, the step that puts the new
    // file in place.
    Open(FileMode::Replace)->WriteString("new", true);
    EXPECT_EQ(ReadFile(File()), "old");
}

}  // namespace
}  // namespace orvane::test
