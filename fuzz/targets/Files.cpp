// What an update downloads, and what the client stores.

#include "engine/core/Files.h"

#include <algorithm>
#include <sstream>

#include "assets/AssetConst.h"
#include "assets/BundleCreater.h"
#include "assets/legacy/VersionRecords.h"
#include "fuzz/Target.h"
#include "io/FileTool.h"
#include "io/IOStream.h"
#include "io/LittleEndian.h"
#include "io/archives/PackFolder.h"
#include "io/archives/RarCompress.h"
#include "io/ciphers/BundleCryptosystem.h"
#include "io/codecs/GZIPHelper.h"
#include "io/codecs/LZ4Helper.h"
#include "io/codecs/LZMAHelper.h"
#include "support/Archives.h"
#include "update/downloads/HostFiles.h"
#include "update/versions/VersionData.h"

namespace orvane::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Covers text that repeats and so packs well, a file in a subfolder, and a file without content.
const test::FileMap kTree{{"a.bundle", "first first first first first"}, {"gui/b.bundle", "second"}, {"empty", ""}};

/// Stores a pack and unpacks it. Whether that fails or not, nothing may appear outside its folder.
void Unpack(std::string_view bytes, const std::function<void(const fs::path& pack, const fs::path& to)>& unpack) {
    // Emptied first, because a file left by an earlier input would be listed below as if this pack
    // had written it.
    const fs::path folder = FreshFolder();
    engine::ReplaceFile(folder / "pack", bytes);
    // The refusal is held back until the files are checked, since a pack may be refused after some
    // of its entries are written.
    const bool unpacked = Accepts([&] { unpack(folder / "pack", folder / "deep/out"); });
    for (const std::string& name : engine::ListFiles(folder)) {
        // The output lies two levels down so that a stray file still shows: an entry "../x" would
        // land at "deep/x", which is listed but lacks the prefix.
        Require(name == "pack" || name.starts_with("deep/out/"), "every file stays inside the folder");
    }
    if (!unpacked) throw CodecError("the pack is refused");
}

void ReadUpdatePack(std::string_view bytes) {
    Unpack(bytes, [](const fs::path& pack, const fs::path& to) {
        // Checked at each report, not just at the end, so neither a step below zero nor one past
        // the total goes unnoticed.
        const auto watch = [](int done, int total) { Require(0 <= done && done <= total, "progress stays in range"); };
        RarCompress().DeCompress(pack, to, watch, 0, true);
    });
}

Inputs UpdatePackSeeds() {
    // Unpack stores each of these under the one name "pack", so only the bytes can tell the
    // formats apart.
    return {test::ZipOf(kTree), test::ZipOf(kTree, 0), test::RarOf(kTree), test::TarOf({{"gui/b", "second"}}),
            GZIPHelper::Compress(std::string_view(test::TarOf(kTree)))};
}

void ReadFolderPack(std::string_view bytes) {
    Unpack(bytes, [](const fs::path& pack, const fs::path& to) {
        std::vector<std::string> names;
        PackFolder::Unpack(pack, to, nullptr, LZ4Helper::DeCompressInto, &names, false, false);
    });
}

Inputs FolderPackSeeds() {
    const fs::path folder = FreshFolder();
    test::WriteFiles(folder / "tree", kTree);
    // The tree lies beside the pack, not around it, so a pack never takes itself in. Each call
    // writes over the file of the one before, and the bytes are read back before that.
    const auto pack = [&](const PackFolder::Encoder& encoder) {
        PackFolder::Pack(folder / "tree/", folder / "pack", std::nullopt, encoder);
        return engine::ReadFile(folder / "pack");
    };
    return {pack(nullptr), pack([](std::string_view bytes) { return LZ4Helper::Compress(bytes); })};
}

/// The input is a byte of switches, the size that the size list gives, and the file.
void ReadObfuscatedBundle(std::string_view bytes) {
    // The lowest two bits set one switch each: 1 turns on the first alone, 3 both. The switches
    // are static, so they are assigned for every input, off as well as on, or one input would
    // depend on the last.
    const int switches = Int32From(Take(bytes, 1));
    AssetConst::IOS_Assets_ChangeSize = (switches & 1) != 0;
    AssetConst::IOS_Assets_UseXXtea = (switches & 2) != 0;
    BundleCreater::SetXXTeaKeyBytes();

    const int size = Int32From(Take(bytes, kInt32Size));
    // A result of another length is a breach, not a refusal. Since no string has a negative
    // length, Decryption must throw for a negative size.
    Require(std::ssize(BundleCreater::Decryption(std::string(bytes), size)) == size, "a bundle has its listed size");
}

Inputs ObfuscatedBundleSeeds() {
    const std::string bundle = test::ZipOf(kTree, 0);
    const std::string size = Int32Bytes(static_cast<int>(bundle.size()));
    const std::string block = LZ4Helper::Compress(std::string_view(bundle));
    // With the first switch on, the block stands behind a filler, whose length comes before it in
    // digits: "100" and then 100 letters.
    return {'\0' + size + block, '\1' + size + "100" + std::string(100, 'x') + block};
}

void ReadLzmaFile(std::string_view bytes) {
    const fs::path file = FreshFolder() / "plain";
    LZMAHelper::DeCompressToFile(bytes, file);
    // The length follows the properties at the front of the input. std::cmp_equal compares an
    // unsigned size with a signed length by value, so a head that gives -1 matches no file. A
    // plain comparison would turn the -1 into a huge number.
    Require(std::cmp_equal(file_size(file), Int32From(bytes.substr(LZMAHelper::propertiesSize))),
            "the file has the length that its head gives");
}

Inputs LzmaFileSeeds() {
    const auto pack = [](std::string_view bytes) { return LZMAHelper::Compress(bytes); };
    return {pack(""), pack(std::string(5000, 'a')), pack(test::Noise(100) + test::Noise(100))};
}

void ReadVersionFile(std::string_view text) {
    const host::VersionAnswer answer(text);
    // An answer that sends the client to other hosts is not read as a version list.
    if (answer.NewHosts()) return;
    VersionData version;
    version.SetData(answer.text);
    version.GetVersionSize(version.GetNextVersion(version.GetMaxVersion() / 2));
    version.GetUpdateVersionSize(0);

    VersionData copy;
    // What was read must be readable again once written, so a refusal by the copy is a breach
    // here. The comparison runs only after the copy has accepted the text.
    Require(Accepts([&] { copy.SetData(version.GetData()); }) && copy.GetData() == version.GetData(),
            "a version file reads back as it was written");
    // Comes after the comparison, because the update works on the copy.
    Accepts([&] { copy.UpdateVersion(version, false, true); });
}

Inputs VersionFileSeeds() {
    return {"default;3;1.2;10=0,11=500,12=2147483647;1.2.12;#for the scripts", "default;1;1.0;1;1.0.1;",
            "moved@http://a.invalid/@http://b.invalid/"};
}

/// Each reader of a short list gets the same text.
void ReadList(std::string_view text) {
    host::IsUnderReview(text, "1.4");
    host::StoreLink(text, "99");
    if (BundleCryptosystem::SaveAppLuaMd5s(text)) BundleCryptosystem::CheckContainThisMD5("0f");
    // From here on each reader has an Accepts of its own, so a text that one refuses still reaches
    // the next. A refusal by one of the calls above would end the input.
    Accepts([&] { AssetConst::VerToDic(text); });
    Accepts([&] { AssetConst::VerToDicSpecial(text); });
    Accepts([&] { BundleCreater::StrToDic(text); });
    Accepts([&] { AssetConst::GetComFileList(text); });
    Accepts([&] { AssetConst::GetCurrentNumber(text); });
    Accepts([&] { AssetConst::GetUpdate(text); });
    Accepts([&] { VersionConfig::Read(engine::Data::Parse(text, "version")).versionValue(); });
    Accepts([&] { VersionBundleConfig::Read(engine::Data::Parse(text, "list")).ToJson(); });
}

Inputs ListSeeds() {
    // The seeds hold what ReadList asks for, "1.4", "99" and "0f", so that the lookups also find
    // something. The key 9 stands before 99, which it begins.
    return {"1.4,1.5",        "9=a\r\n99=https://store.invalid/\r\n",
            "true;0f;1e",     "gui/a.bundle:12,b.bundle:7",
            ";7;gui/a,gui/b", R"({"version": "1.2.3", "language": "", "os": "", "other": [{"key": "k", "value": ""}],
                "bundles": [{"id": "a", "url": "a.b", "level": 0, "crc": 7, "size": 9, "isEncrypted": false}]})"};
}

void ReadRecordFile(std::string_view bytes) {
    const fs::path file = FreshFolder() / "record";
    engine::ReplaceFile(file, bytes);
    FileTool::ReadAllText(file);

    IOStream record(file, std::make_unique<std::stringstream>(std::string(bytes)));
    // A true byte announces a record and a false one ends the list.
    while (record.ReadBool()) {
        record.ReadInt();
        record.ReadFloat();
        // The flag and the numbers before a text take bytes too, so even the longest text falls
        // short of the whole.
        Require(record.ReadString().size() < bytes.size(), "a text is shorter than its file");
    }
    // ReadAll gives the full length even from the middle: after the first seed's record of 17
    // bytes and its end flag, it still answers 18.
    Require(record.ReadAll().size() == bytes.size(), "the rest is filled up to the file's length");
}

Inputs RecordFileSeeds() {
    // A flag, the number -7, the bits of the float 1.5, and a text behind its length: 1 + 4 + 4 +
    // 4 + 4 = 17 bytes.
    const std::string record = '\1' + Int32Bytes(-7) + Int32Bytes(0x3FC00000) + Int32Bytes(4) + "name";
    return {record + '\0', record + record + "\0rest"s};
}

}  // namespace

std::vector<Target> FileTargets() {
    return {{"update-packs", ReadUpdatePack, UpdatePackSeeds},
            {"folder-packs", ReadFolderPack, FolderPackSeeds},
            {"obfuscated-bundles", ReadObfuscatedBundle, ObfuscatedBundleSeeds},
            {"lzma-files", ReadLzmaFile, LzmaFileSeeds},
            {"version-files", ReadVersionFile, VersionFileSeeds},
            {"lists", ReadList, ListSeeds},
            {"record-files", ReadRecordFile, RecordFileSeeds}};
}

}  // namespace orvane::fuzz
