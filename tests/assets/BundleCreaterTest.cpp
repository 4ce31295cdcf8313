/*
 * Follows an asset path to the bytes of its bundle, with the platform set to iOS. The tests place
 * a package or loose files under the streaming root, or a newer file in the cache, set the static
 * switches in AssetConst, and then read through BundleCreater. One group of tests covers the
 * lookup of a root and the other the renaming, head, mask and compression of a file. Switches,
 * keys and name maps are shared static state, so the name map has to be filled after the files
 * that it describes are written.
 */
#include "assets/AssetConst.h"
#include "assets/BundleCreater.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/web/Download.h"
#include "io/ciphers/IOSBundleToXXTea.h"
#include "io/ciphers/XXTea.h"
#include "io/codecs/Codec.h"
#include "io/codecs/LZ4Helper.h"
#include "support/EngineTest.h"
#include "support/Package.h"
#include "update/VersionMgr.h"

namespace orvane::test {
namespace {

using namespace engine;

class BundleCreaterTest : public EngineTest {
protected:
    BundleCreaterTest() : EngineTest(PlatformKind::Ios) {}

    // A null bundle becomes "none", so that a failed lookup can be compared like any text.
    static std::string TextOf(const Ref<Bundle>& bundle) {
        return bundle ? bundle->MainAsset().As<TextAsset>()->Bytes() : "none";
    }
    /// The text of a bundle by each of the two roads.
    static std::vector<std::string> ByBothRoads(std::string_view path) {
        const std::string address = BundleCreater::GetBundleWWWPath(path);
        const std::shared_ptr<Download> download = Download::Get(address);
        // GetBundleByWWW takes a finished download, hence the wait before it. The address goes
        // along with it to tell which bundle the bytes belong to.
        download->Wait();
        return {TextOf(BundleCreater::GetBundleByPath(path)),
                TextOf(BundleCreater::GetBundleByWWW(*download, address))};
    }

    // The base constructor has run with the iOS platform by the time this initializer asks for the
    // root.
    const std::filesystem::path streaming = AssetConst::localStreamURI();
};

TEST_F(BundleCreaterTest, TheCacheRootComesBeforeTheStreamingRoot) {
    MakePackage(App(), {{"GUI/Tip.txt", "packaged"}});
    EXPECT_THAT(ByBothRoads("gui/tip"), ElementsAre("packaged", "packaged"));
    // The packaged file stays in place, so "updated" can only come from the cache being looked at
    // first.
    ReplaceFile(BundleCreater::GetBundleCachePath("gui/tip"), ZipOf({{"Tip.txt", "updated"}}));
    EXPECT_THAT(ByBothRoads("gui/tip"), ElementsAre("updated", "updated"));
    EXPECT_THAT(ByBothRoads("gui/missing"), ElementsAre("none", "none"));
    // Both roads failed, yet exactly one error is expected from the pair.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gui/missing.bundle")));
}

TEST_F(BundleCreaterTest, ObfuscatedFilesReadBackUnderAllEightSettings) {
    // 300 + 700 bytes make the 1000 that is listed after the colon and passed to Decryption below.
    // The run of one letter gives the compression something to shorten.
    const std::string plain = Noise(300) + std::string(700, 'z');
    const std::string block = LZ4Helper::Compress(plain);
    BundleCreater::SetXXTeaKeyBytes();
    // The settings that rename come last, since the name map is never emptied.
    for (int setting = 0; setting < 8; ++setting) {
        SCOPED_TRACE(setting);
        // Each switch is one bit of the number: setting 5 has a head and a new name but no mask.
        const bool head = AssetConst::IOS_Assets_ChangeSize = (setting & 1) != 0;
        const bool mask = AssetConst::IOS_Assets_UseXXtea = (setting & 2) != 0;
        const bool rename = AssetConst::IOS_Assets_ChangeName = (setting & 4) != 0;
        // Files left by the previous setting would otherwise satisfy the checks on the name list
        // and the folder.
        remove_all(streaming);
        WriteFiles(streaming, {{"ui/a.v2.bundle", block}});
        IOSBundleToXXTea::EncryptWithPath(streaming, "ui/a.v2.bundle:1000");
        ASSERT_EQ(IsFile(streaming / "dicNameFiles.txt"), rename);
        if (rename) BundleCreater::SetFileDic();

        const std::string name = BundleCreater::DecryptPath("ui/a.v2");
        // A renamed file loses its folder and gets eight letters or digits in front of its own
        // name. This is why the ui folder must be gone below exactly when renaming is on.
        EXPECT_THAT(name, testing::MatchesRegex(rename ? "[0-9A-Za-z]{8}a.v2.bundle" : "ui/a.v2.bundle"));
        EXPECT_EQ(BundleCreater::DecryptPathNewToOld(name), "ui/a.v2.bundle");
        EXPECT_EQ(ReadFile(streaming / "streamingFiles.txt"), name + ":1000");
        EXPECT_EQ(IsFolder(streaming / "ui"), !rename);

        const std::string file = ReadFile(streaming / name);
        // The head opens with three digits that count the filler after them, so "002" means 3 + 2
        // = 5 bytes to skip.
        const std::size_t headSize = head ? 3 + std::stoul(file.substr(0, 3)) : 0;
        // The mask lies on the compressed block and leaves the head readable, so reading goes
        // head, mask, compression.
        EXPECT_EQ(file.substr(headSize), mask ? XXTea::EncryptXorText(block, "kbtrmw==") : block);
        EXPECT_EQ(BundleCreater::Decryption(file, 1000), plain);
    }
}

TEST_F(BundleCreaterTest, AMalformedHeadOrSizeIsAnError) {
    AssetConst::IOS_Assets_ChangeSize = true;
    const std::string block = LZ4Helper::Compress("text");
    EXPECT_EQ(BundleCreater::Decryption("002.." + block, 4), "text");
    // In turn: too short for three digits, a sign, a space, and a count that reaches past the end
    // of the file.
    for (const std::string& file : {std::string("00"), "-01" + block, " 00" + block, "999" + block}) {
        EXPECT_THROW(BundleCreater::Decryption(file, 4), CodecError) << file;
    }
    // The block unpacks to 4 bytes, so even a size wrong by one is refused, and a huge one must
    // end in the same CodecError.
    for (const int size : {-4, 0, 3, 5, 2'000'000'000}) {
        EXPECT_THROW(BundleCreater::Decryption("000" + block, size), CodecError) << size;
    }
}

TEST_F(BundleCreaterTest, CheckBagModeDecodesAllButTheAppSources) {
    MakePackage(App(), {{"GUI/Tip.txt", "hidden"}, {"Common/Rules.txt", "plain"}},
                {.useLocalAssets = false, .useChangeSize = true, .useChangeName = true, .useXXtea = true});
    VersionMgr::instance().isIosCheckBag = true;
    const AssetConst::PairList sizes = AssetConst::VerToDic(ReadFile(streaming / "streamingFiles.txt"));
    // The sizes come from the list that was written with the package, so packaged files have an
    // entry here and a file added to the cache later has none.
    VersionMgr::instance().streamingFileSizesEx = {sizes.begin(), sizes.end()};
    BundleCreater::SetFileDic();
    BundleCreater::SetXXTeaKeyBytes();

    EXPECT_THAT(ByBothRoads("gui/tip"), ElementsAre("hidden", "hidden"));
    EXPECT_THAT(ByBothRoads("common/rules"), ElementsAre("plain", "plain"));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // This file has no listed size. It is still readable as it stands, but the absent size is
    // reported.
    ReplaceFile(BundleCreater::GetBundleCachePath("gui/new"), ZipOf({{"New.txt", "unlisted"}}));
    EXPECT_EQ(TextOf(BundleCreater::GetBundleByPath("gui/new")), "unlisted");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in StreamingFizeSizeEx size not find")));
}

TEST_F(BundleCreaterTest, NameListsLoseTheirExtensions) {
    EXPECT_EQ(BundleCreater::StrToDic("ui/a.bundle:12345678a.bundle").at("ui/a"), "12345678a");
    // Both keys shrink to "a" once the extension is gone, and a duplicate key throws.
    EXPECT_THROW(BundleCreater::StrToDic("a.x:1,a.y:2"), ContentError);
    // The key is the name without its eight leading characters, with the folder kept. "short" has
    // fewer than eight and must not make the call throw.
    BundleCreater::SetHeadDic({"ui/12345678a.bundle", "short"});
    EXPECT_EQ(BundleCreater::nameToHead().at("ui/a"), "ui/12345678a");
}

}  // namespace
}  // namespace orvane::test
