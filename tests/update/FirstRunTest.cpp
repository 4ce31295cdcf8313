#include "app/config/GameConfig.h"
#include "assets/AssetConst.h"
#include "assets/BundleCreaterEX.h"
#include "engine/content/Bundle.h"
#include "engine/core/Files.h"
#include "engine/core/frame/Application.h"
#include "engine/device/ExpansionFile.h"
#include "engine/web/Download.h"
#include "io/codecs/LZ4Helper.h"
#include "io/codecs/LZMAHelper.h"
#include "platform/reports/LogHelp.h"
#include "support/EngineTest.h"
#include "support/Game.h"
#include "support/Package.h"
#include "support/WebServer.h"
#include "update/VersionMgr.h"
#include "update/firstrun/DecodeApp.h"
#include "update/firstrun/DecodeIOSApp.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using engine::ExpansionFile;
using engine::Format;
using engine::ReplaceFile;

/// A package of more bundles than a copier has in flight, and a stage that notes how its copier ends.
class CopierTest : public EngineTest {
protected:
    CopierTest(engine::PlatformKind platform, pack::BuildOptions options) : EngineTest(platform) {
        FileMap content = {{"versionData.txt", "default;1;1.0;1;1.0.1;"}, {"preloadFiles.txt", "0;Data/1;"}};
        for (unsigned index = 0; index < 25; ++index) content[Format("Data/{0}.bytes", index)] = Noise(3000, index);
        options.useLocalAssets = false;
        MakePackage(App(), content, options);

        const auto root = engine::SceneObject::Create("Root");
        root->SetActive(false);
        GameConfig& config = *root->Add<GameConfig>();
        config.useChangeSize = config.useChangeName = config.useXXtea = options.Obfuscates();
        root->Add<LogHelp>();
        root->SetActive(true);

        VersionMgr::versionFileURL = WebServer::DeadAddress();
        manager_.Init();
        manager_.InitAppFilesEx();
        DecodeApp::SetCallback(nullptr, complete_, fail_);
    }

    /// Polls until a copier has called back, and answers how.
    std::string Outcome(const std::function<void()>& poll) {
        outcome_.clear();
        EXPECT_TRUE(RunUntil([&] {
            poll();
            return !outcome_.empty();
        }));
        return outcome_;
    }

    std::string StageOutcome() {
        manager_.SetState(UpdateState::deCodeApp);
        return Outcome([&] { manager_.Step(); });
    }

    void ExpectPlainBundlesAndEmptyTheCache() const {
        EXPECT_TRUE(InstalledFiles(DataFolder()) == ReadFiles(App() / "bundles"));
        fs::remove_all(DataFolder() / "assets");
    }

    fs::path Packaged(std::string_view name) const { return AssetConst::localStreamURI().append(name); }

    VersionMgr& manager_ = VersionMgr::instance();
    const SizeMap& sizes_ = manager_.streamingFileSizesEx;
    std::string outcome_;
    std::function<void()> complete_ = [this] { outcome_ = "complete"; };
    std::function<void(const std::string&)> fail_ = [this](const std::string& text) { outcome_ = text; };
};

class AndroidCopierThreads : public CopierTest {
protected:
    AndroidCopierThreads() : CopierTest(engine::PlatformKind::Android, {}) {}
};

TEST_F(AndroidCopierThreads, TheDeviceCopiesEveryBundleOrTheStageFails) {
    DecodeApp::Start(sizes_);
    EXPECT_EQ(StageOutcome(), "complete");
    ExpectPlainBundlesAndEmptyTheCache();

    fs::remove(Packaged("data/7.bundle"));
    DecodeApp::Start(sizes_);
    EXPECT_THAT(StageOutcome(), HasSubstr("data/7.bundle"));
}

TEST_F(AndroidCopierThreads, ItsOwnThreadCopiesEveryBundleAndReportsWhatItCannot) {
    DecodeApp::StartEx(sizes_);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Outcome(DecodeApp::UpdateEx), "complete");
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    ExpectPlainBundlesAndEmptyTheCache();

    ReplaceFile(Packaged("../escape"), "x");
    DecodeApp::StartEx({{"../escape", "1"}});
    EXPECT_THAT(Outcome(DecodeApp::UpdateEx), HasSubstr("does not lie inside"));

    fs::remove(Packaged("data/7.bundle"));
    DecodeApp::StartEx(sizes_);
    EXPECT_THAT(Outcome(DecodeApp::UpdateEx), HasSubstr("(data/7.bundle)"));
}

TEST_F(AndroidCopierThreads, TheManagersOwnLoopDecodesEveryBundleOrStopsAtTheFirstFault) {
    manager_.DeCodeFile(LZMAHelper::Compress("older form"), "old/one.txt");
    EXPECT_EQ(engine::ReadFile(DataFolder() / "assets/old/one.txt"), "older form");

    AssetConst::app_stream_lz4 = true;
    for (const std::string& name : NamesIn(sizes_)) LZ4Helper::Compress(App() / "bundles" / name, Packaged(name));
    const auto runLoop = [&] {
        manager_.onState = [&](UpdateState state) { state == UpdateState::checkAudit ? complete_() : void(); };
        manager_.onError = [&](ErrorType /*kind*/, const std::string& text) { fail_(text); };
        manager_.DodeAppNexts();
        return StageOutcome();
    };
    EXPECT_EQ(runLoop(), "complete");
    EXPECT_FALSE(manager_.CheckAppDecode());
    ExpectPlainBundlesAndEmptyTheCache();

    ReplaceFile(Packaged("data/7.bundle"), "no block");
    EXPECT_THAT(runLoop(), testing::StartsWith("data/7.bundle;"));
    fs::remove(Packaged("data/3.bundle"));
    EXPECT_THAT(runLoop(), testing::StartsWith("data/3.bundle;"));
}

class IosCopierThreads : public CopierTest {
protected:
    IosCopierThreads()
        : CopierTest(engine::PlatformKind::Ios, {.useChangeSize = true, .useChangeName = true, .useXXtea = true}) {}

    std::string Copy() {
        DecodeIOSApp::StartCopy(
            sizes_, complete_, nullptr,
            [this](ErrorType /*kind*/, const std::string& text, UpdateState /*state*/) { fail_(text); });
        return StageOutcome();
    }
};

TEST_F(IosCopierThreads, UnwrapsEveryBundleUnderItsPlainNameOrStopsAtTheFirstFault) {
    EXPECT_EQ(Copy(), "complete");
    ExpectPlainBundlesAndEmptyTheCache();

    const std::string name = BundleCreater::DecryptPath("data/7");
    ReplaceFile(Packaged(name), "000no block");
    EXPECT_THAT(Copy(), HasSubstr(name));
    fs::remove(Packaged(name));
    EXPECT_THAT(Copy(), AllOf(HasSubstr(name), HasSubstr("No such file")));
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("DecodeIOSApp._CopyFile SetError errorMessage:")));
}

class ExpansionFileThreads : public CopierTest {
protected:
    ExpansionFileThreads() : CopierTest(engine::PlatformKind::Android, {.IsAndroidGoogleObbProject = true}) {}

    static std::optional<std::string> MainPath() { return ExpansionFile::MainPath(ExpansionFile::Folder().value()); }
    static std::string Fetch() {
        ExpansionFile::Fetch();
        EXPECT_TRUE(RunUntil([] { return MainPath().has_value(); }));
        return MainPath().value();
    }
};

TEST_F(ExpansionFileThreads, ADamagedFileCanBeFetchedAgainAndTheDeviceUnzipsASoundOne) {
    const std::string name = engine::ListFiles(App() / "store").at(0);
    const fs::path onDevice = fs::path(ExpansionFile::Folder().value()) / name;
    ReplaceFile(onDevice, "cut short");
    ASSERT_TRUE(RunUntil([&] { return !MainPath() && !exists(onDevice); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));

    DecodeApp::DecodeObb(Fetch(), sizes_);
    EXPECT_EQ(StageOutcome(), "complete");
    ExpectPlainBundlesAndEmptyTheCache();
}

TEST_F(ExpansionFileThreads, TheOtherLocatorOpensAndExtractsItsEntries) {
    BundleCreaterEX::Init();
    EXPECT_THAT(TakeErrors(), ElementsAre("not zip file  "));
    Fetch();
    BundleCreaterEX::Init();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("zipEntryMap.count:  ")));
    EXPECT_THAT(InstalledFiles(DataFolder()), ElementsAre(testing::Key("data/1.bundle")));

    // The archive stays open, so its name is not needed again.
    std::filesystem::remove(*engine::ExpansionFile::MainPath(*engine::ExpansionFile::Folder()));
    EXPECT_TRUE(BundleCreaterEX::GetBundle("data/2")->MainAsset());
    EXPECT_FALSE(BundleCreaterEX::GetBundle("data/none"));
    EXPECT_FALSE(BundleCreaterEX::GetBundleByPath("data/2"));
    EXPECT_FALSE(BundleCreaterEX::UnzipBundleToCache("data/none"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("why dont find file"), "www bundle not find in Zip : data/none"));

    const auto download = BundleCreaterEX::GetBundleWWW("data/2");
    download->Wait();
    EXPECT_EQ(download->Bytes(), engine::ReadFile(App() / "bundles/data/2.bundle"));
    EXPECT_TRUE(BundleCreaterEX::GetBundleByPath("data/2"));
}

}  // namespace
}  // namespace orvane::test
