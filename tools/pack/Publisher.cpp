/*
 * Makes a host folder offer a built package, either as a new app, as one patch or not at all when
 * nothing differs. Package reads the built side and HostFolder the host's side, both in their
 * constructors, so the checks on versions compare loaded data before the first write. What a
 * version needs is stored ahead of the version file that names it. A run that stops in between
 * leaves the old offer in force.
 */
#include "pack/Publisher.h"

#include <climits>
#include <optional>
#include <set>

#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"
#include "io/archives/PackFolder.h"
#include "io/archives/ZipReader.h"
#include "io/archives/ZipWriter.h"
#include "io/ciphers/BundleCryptosystem.h"
#include "io/ciphers/EncryptUtil.h"
#include "io/codecs/Codec.h"
#include "io/codecs/LZ4Helper.h"
#include "pack/BuildOptions.h"
#include "update/downloads/HostFiles.h"
#include "update/versions/VersionFileInfo.h"

namespace orvane::pack {
namespace {

namespace fs = std::filesystem;
using engine::ContentError;
using engine::Format;
using engine::IsFile;
using engine::ReadFile;
using engine::ReplaceFile;
using Outcome = PublishReport::Outcome;

std::string ReadText(const fs::path& file) {
    return std::string(engine::WithoutByteOrderMark(ReadFile(file)));
}

// Adds the file's path to a ContentError, since the parser sees only text; other exceptions pass
// unchanged.
VersionData ParseVersion(std::string_view text, const fs::path& file) {
    VersionData version;
    try {
        version.SetData(text);
    } catch (const ContentError& error) {
        throw ContentError(Format("{0} is no version file ({1})", file, error.what()));
    }
    return version;
}

/// What is published of a package.
struct Package {
    explicit Package(const fs::path& app) : bundles(app / "bundles") {
        if (!engine::IsFolder(bundles)) {
            throw ContentError(Format("{0} is not a package; make one with orvane-pack app", app));
        }
        engine::Settings::Load(app / "settings.json");
        const fs::path versionFile = app / "resources" / host::kVersionFile;
        version = ParseVersion(ReadText(versionFile), versionFile);
        splits = ReadBuildOptions(app / "resources/Scenes/Boot.level").Splits();
        // The digests are of the files as they are stored, so a bundle counts as changed when its
        // bytes differ.
        for (const std::string& name : engine::ListFiles(bundles)) {
            digests.AddItem(name, EncryptUtil::md5file(bundles / name));
        }
    }

    /// Of the scripts as the client checks them: unmasked.
    std::set<std::string> ScriptDigests() const {
        const fs::path scripts = bundles / Format("lua/lua{0}", AssetConst::BUNDLE_EXTENSION);
        // A package without a script bundle adds no digests, and the host's list keeps those it
        // has.
        if (!IsFile(scripts)) return {};
        BundleCryptosystem::SetXXTeaKeyBytes();
        ZipReader zip = ZipReader::OpenFile(scripts);
        std::set<std::string> found;
        for (std::size_t entry = 0; entry < zip.Count(); ++entry) {
            // The digest is taken after ConfuseLuaFile, because the client checks the unmasked
            // bytes. Equal scripts share one place in the set.
            found.insert(EncryptUtil::md5(BundleCryptosystem::ConfuseLuaFile(zip.ReadAll(entry))));
        }
        return found;
    }

    fs::path bundles;
    VersionData version;
    bool splits = false;
    // By name relative to `bundles`. The values are MD5 digests, even where GetVersionSize reads
    // them.
    VersionFileInfo digests;
};

class HostFolder {
public:
    explicit HostFolder(const fs::path& root) : root_(root), served_(root / AssetConst::PLATFROM_DIR_NAME) {
        const fs::path file = served_ / host::kVersionFile;
        // Without a version file `offered_` stays empty, and Publish treats the package as a new
        // app.
        if (!IsFile(file)) return;
        const host::VersionAnswer answer(ReadText(file));
        offered_ = ParseVersion(answer.text, file);
        // Kept only to be written back: Offer puts it behind a '#' again, so publishing does not
        // drop it.
        scriptText_ = answer.scriptText;
    }

    /// None for a new folder.
    const std::optional<VersionData>& Offered() const { return offered_; }

    /// The bundles that differ from those of the offered version; all of them when their digests were lost.
    std::vector<std::string> Changed(const Package& package) const {
        // Needs an offered version. Only the package's own bundles are compared, so one that
        // exists just in the published record is not listed.
        VersionFileInfo published;
        if (const fs::path file = DigestFile(*offered_); IsFile(file)) {
            for (auto& [name, digest] : AssetConst::VerToDic(ReadFile(file))) published.AddItem(name, digest);
        }
        std::vector<std::string> changed;
        for (const auto& [name, digest] : package.digests.ToDic()) {
            if (published.GetVersionSize(name) != digest) changed.push_back(name);
        }
        return changed;
    }

    /// Answers the pack's size.
    int WritePatch(const Package& package, const std::vector<std::string>& bundles, int version) const {
        ZipWriter zip(0);  // bundles are compressed already
        for (const std::string& name : bundles) zip.AddFile(name, package.bundles / name);
        // The name depends on the version alone. A repeated run starts from the same offered
        // version, and so writes to the same pack.
        const fs::path pack = served_ / host::PackName(version);
        zip.Save(pack);
        return StoredLength(file_size(pack));
    }

    /// Written once for an app version, since clients resume it. Patches bring what changes later.
    void WriteAppSplit(const Package& package) const {
        const fs::path staging = root_ / "staging";
        // Leftovers of a run that was cut short would otherwise be packed too. The folder lies
        // beside `served_`, not in it.
        remove_all(staging);
        for (const auto& [name, digest] : package.digests.ToDic()) {
            if (!AssetConst::IsAppSources(name)) ReplaceFile(staging / name, ReadFile(package.bundles / name));
        }
        // Only ReplaceFile above creates the folder, so its absence means that no bundle was left
        // for the pack.
        if (!exists(staging)) throw ContentError("uasAppSplit is set, but all the content is app sources");
        PackFolder::Pack(staging.string() + '/', served_ / AssetConst::GetAppSpliteUpkPath(package.version.appVersion),
                         std::nullopt, [](std::string_view bytes) { return LZ4Helper::Compress(bytes); });
        remove_all(staging);
    }

    void Offer(const VersionData& version, const Package& package) const {
        const VersionFileInfo::Digests& digests = package.digests.ToDic();
        // Recorded under the new version's name, before the version file names that version. Until
        // then the next run still compares with the old version's record.
        ReplaceFile(DigestFile(version), AssetConst::DicToVer({digests.begin(), digests.end()}));
        AddScriptDigests(package.ScriptDigests());
        WriteUnlessThere(host::kAuditList, "");
        WriteUnlessThere(AssetConst::APP_URL_CONFIG, "99999=https://store.invalid/\n");
        // This comes last, as it puts the new version in force; all that it relies on is in place
        // by now.
        ReplaceFile(served_ / host::kVersionFile, version.GetData() + (scriptText_ ? '#' + *scriptText_ : ""),
                    engine::Durability::SurvivesPowerLoss);
    }

private:
    /// One for each version, so that the version file alone decides which of them holds.
    fs::path DigestFile(const VersionData& version) const {
        return root_ / "published" / Format("{0}-{1}.txt", version.appVersion, version.updateVersion);
    }

    /// The old ones stay: a client may have read the version file just before this run.
    void AddScriptDigests(std::set<std::string> digests) const {
        const fs::path file = served_ / AssetConst::APP_URL_LUA_MD5;
        const std::string old = IsFile(file) ? ReadText(file) : "";
        const std::vector<std::string_view> pieces = engine::Split(old, ';');
        // Piece 0 is the leading "true", which is written anew below. An old "true;aa;bb" merged
        // with the digests bb and cc becomes "true;aa;bb;cc".
        for (std::size_t piece = 1; piece < pieces.size(); ++piece) digests.emplace(engine::Trim(pieces[piece]));
        // Two semicolons in a row, or one at the end, leave an empty piece that must not be listed
        // as a digest.
        digests.erase("");

        std::string list = "true";
        for (const std::string& digest : digests) list += ';' + digest;
        ReplaceFile(file, list);
    }

    /// The team edits these lists by hand.
    void WriteUnlessThere(std::string_view name, std::string_view text) const {
        if (!IsFile(served_ / name)) ReplaceFile(served_ / name, text);
    }

    // Also holds the "published" digests and the staging folder, apart from what is in `served_`.
    fs::path root_;
    fs::path served_;
    std::optional<VersionData> offered_;
    std::optional<std::string> scriptText_;
};

// Equal or higher app versions pass. Going from app version 3 to 4 with the display version still
// the same is refused, and so is a new display version on app version 3.
void CheckSuccession(const VersionData& packaged, const VersionData& offered) {
    if (packaged.appVersion < offered.appVersion) {
        throw ContentError(
            Format("the package has app version {0}, but the host is at {1}", packaged.appVersion, offered.appVersion));
    }
    // Clients drop their cache when the display version changes, and go to the store when the number does.
    if ((packaged.appVersion == offered.appVersion) != (packaged.appShowVersion == offered.appShowVersion)) {
        throw ContentError("versionData: the app version and its display version must change together");
    }
}

/// An installed package skips the patches up to its own level, so it must hold all that they bring. A split one does
/// not: the rest of it comes from a pack that is as old as its app version.
void CheckLevel(const Package& package, const VersionData& next) {
    const int firstPatch = next.GetNextVersion(INT_MIN);
    // With `next` at 7, a package that is not split may be at level 7 at most. A split one may
    // reach 4 if the first listed patch is 5, or 6 if none is listed, which a negative number
    // tells. `next` must not list its own new patch yet.
    const int highest = !package.splits ? next.updateVersion : (firstPatch < 0 ? next.updateVersion : firstPatch) - 1;
    if (package.version.updateVersion <= highest) return;
    throw ContentError(Format("versionData: the package's patch level is {0}, and must be at most {1} for this host",
                              package.version.updateVersion, highest));
}

// Only for a host that already offers the package's app version.
PublishReport PublishPatch(const Package& package, const HostFolder& folder) {
    const VersionData& offered = *folder.Offered();
    const std::vector<std::string> changed = folder.Changed(package);
    // Decided before the level check, so a package with the same bundles is never refused for its
    // level, and the host folder stays untouched.
    if (changed.empty()) return {Outcome::Unchanged, offered};

    // Continues from the host's offer rather than the package's version, which knows nothing of
    // the patches published since.
    VersionData next = offered.Clone();
    next.UpdateVersion(offered, false, false);
    CheckLevel(package, next);
    // The pack is written first because its size goes into the version data, which Offer then
    // writes out.
    next.AddVersionSize(next.updateVersion, folder.WritePatch(package, changed, next.updateVersion));
    folder.Offer(next, package);
    return {Outcome::Patch, next, changed};
}

}  // namespace

PublishReport Publish(const fs::path& app, const fs::path& host) {
    const Package package(app);
    const HostFolder folder(host);
    if (const std::optional<VersionData>& offered = folder.Offered()) {
        CheckSuccession(package.version, *offered);
        // CheckSuccession has refused lower versions, so whatever passes this line is a newer app.
        if (package.version.appVersion == offered->appVersion) return PublishPatch(package, folder);
    }
    // The split pack must be there before the version file sends clients to it.
    if (package.splits) folder.WriteAppSplit(package);
    folder.Offer(package.version, package);
    return {Outcome::NewApp, package.version};
}

}  // namespace orvane::pack
