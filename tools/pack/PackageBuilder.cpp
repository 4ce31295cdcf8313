#include "pack/PackageBuilder.h"

#include <deque>
#include <utility>

#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Format.h"
#include "engine/device/ExpansionFile.h"
#include "io/Paths.h"
#include "io/archives/ZipWriter.h"
#include "io/ciphers/BundleCryptosystem.h"
#include "io/ciphers/EncryptUtil.h"
#include "io/ciphers/IOSBundleToXXTea.h"
#include "io/codecs/Codec.h"
#include "io/codecs/LZ4Helper.h"
#include "pack/Content.h"
#include "pack/PackagePlan.h"

namespace orvane::pack {
namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using engine::ReplaceFile;
using SizeList = AssetConst::PairList;

constexpr char kSettingsFile[] = "settings.json";

bool LiesIn(const fs::path& path, const fs::path& folder) {
    return *weakly_canonical(absolute(path)).lexically_relative(weakly_canonical(absolute(folder))).begin() != "..";
}

std::string TextFileName(std::string name) {
    return name.append(AssetConst::TEXT_EXTENSION);
}

void TakeKeysAndSwitches(const BuildOptions& options) {
    AssetConst::IOS_Assets_ChangeSize = options.useChangeSize;
    AssetConst::IOS_Assets_ChangeName = options.useChangeName;
    AssetConst::IOS_Assets_UseXXtea = options.useXXtea;
    AssetConst::SetXXTeaKeyStr(options.xxTeaKeyStr);
    try {
        BundleCryptosystem::SetXXTeaKeyBytes();
    } catch (const CodecError&) {
        throw engine::ContentError("the keys xxTeaKeyStr and xxTeaKeyStrSimple must be Base64 texts");
    }
}

/// Writes the folders of one package.
class PackageWriter {
public:
    PackageWriter(const Content& content, const BuildOptions& options, const fs::path& app)
        : content_(content),
          options_(options),
          resources_(app / "resources"),
          streaming_(app / "streaming" / AssetConst::PLATFROM_DIR_NAME),
          bundles_(app / "bundles"),
          store_(engine::ExpansionFile::StoreFolder(app)) {
        // Nothing of an earlier build may be left to ship.
        remove_all(store_);
        for (const fs::path& folder : {resources_, streaming_, bundles_}) {
            remove_all(folder);
            create_directories(folder);
        }
    }

    void WriteResources() const {
        for (const ContentFile* file : options_.useLocalAssets ? content_.In("") : PlanResources(content_)) {
            ReplaceFile(resources_ / file->name, ReadFile(content_.FileOf(*file)));
        }
    }

    /// Answers the size list of them all.
    SizeList WriteBundles() const {
        SizeList sizes;
        for (const auto& [path, files] : PlanBundles(content_)) {
            const std::string name = path + AssetConst::BUNDLE_EXTENSION;
            WriteBundle(bundles_ / name, files, AssetConst::GetAssetType(path) == AssetType::lua);
            sizes.emplace_back(name, std::to_string(StoredLength(file_size(bundles_ / name))));
        }
        return sizes;
    }

    /// Fills the streaming root from the plain bundles, and writes the size lists. Answers how many it took.
    std::size_t Ship(SizeList sizes) const {
        if (options_.Splits()) std::erase_if(sizes, IsNoAppSource);
        const std::string sizeListName = TextFileName(AssetConst::APP_STREAM_FILES);
        ReplaceFile(resources_ / sizeListName, AssetConst::DicToVer(sizes));

        SizeList plain = sizes;
        if (options_.Obfuscates()) {
            std::erase_if(plain, IsNoAppSource);
            ShipObfuscated(sizes);
        } else {
            ReplaceFile(streaming_ / sizeListName, AssetConst::DicToVer(sizes));
        }
        for (const auto& [name, size] : plain) ReplaceFile(streaming_ / name, ReadFile(bundles_ / name));
        if (options_.IsAndroidGoogleObbProject) MoveIntoExpansionFile();
        return sizes.size();
    }

private:
    static bool IsNoAppSource(const SizeList::value_type& entry) { return !AssetConst::IsAppSources(entry.first); }

    void WriteBundle(const fs::path& target, const ContentFiles& files, bool masked) const {
        ZipWriter zip(6);  // the best level takes twice as long, to save half a percent
        std::deque<std::string> maskedTexts;
        for (const ContentFile* file : files) {
            const fs::path source = content_.FileOf(*file);
            if (masked) {
                zip.Add(file->name, maskedTexts.emplace_back(BundleCryptosystem::ConfuseLuaFile(ReadFile(source))));
            } else {
                zip.AddFile(file->name, source);
            }
        }
        zip.Save(target);
    }

    /// The tool rewrites all that it finds, so this comes before the app sources. They stay plain, since only running
    /// scripts can turn check-bag mode on.
    void ShipObfuscated(SizeList sizes) const {
        std::erase_if(sizes, std::not_fn(IsNoAppSource));
        for (const auto& [name, size] : sizes) LZ4Helper::Compress(bundles_ / name, streaming_ / name);
        IOSBundleToXXTea::EncryptWithPath(streaming_, AssetConst::DicToVer(sizes));
        // The client reads the name map whenever the switch is on.
        if (options_.useChangeName && sizes.empty()) {
            ReplaceFile(streaming_ / TextFileName(AssetConst::APP_CHANGE_NAME_FILES), "");
        }
    }

    /// The file is named after its content, so that a device tells it from that of any other build.
    void MoveIntoExpansionFile() const {
        ZipWriter zip(0);  // bundles are compressed already
        std::string digests;
        for (const std::string& name : engine::ListFiles(streaming_)) {
            zip.AddFile(name, streaming_ / name);
            digests += name + EncryptUtil::md5(ReadFile(streaming_ / name));
        }
        zip.Save(store_ / ("main." + EncryptUtil::md5(digests).substr(0, 8) + ".obb"));
        remove_all(streaming_);
    }

    const Content& content_;
    const BuildOptions& options_;
    fs::path resources_;
    fs::path streaming_;
    fs::path bundles_;
    fs::path store_;
};

}  // namespace

PackageReport BuildPackage(const fs::path& content, const fs::path& app, const std::optional<BuildOptions>& options) {
    RequireFolder(content);
    if (LiesIn(app, content) || LiesIn(content, app)) {
        throw engine::FileError(engine::Format("{0} and {1} must lie apart", content, app));
    }
    const bool hasSettings = engine::IsFile(content / kSettingsFile);
    if (hasSettings) engine::Settings::Load(content / kSettingsFile);
    const Content assets(content);
    const BuildOptions chosen = options ? *options : ReadBuildOptions(content / "Scenes/Boot.level");
    TakeKeysAndSwitches(chosen);

    const PackageWriter writer(assets, chosen, app);
    ReplaceFile(app / kSettingsFile, hasSettings ? ReadFile(content / kSettingsFile) : "{}\n");
    writer.WriteResources();
    const SizeList sizes = writer.WriteBundles();

    PackageReport report{assets.In("").size(), sizes.size(), writer.Ship(sizes), assets.Strangers()};
    std::erase(report.leftOut, kSettingsFile);
    return report;
}

}  // namespace orvane::pack
