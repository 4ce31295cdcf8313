/*
 * Parses and writes the version text, answers questions about its patches, and derives the next
 * version from an earlier one. The queries scan one patch list that keeps the order of the file,
 * not of the numbers. Bad input ends in a ContentError from the small parsing helpers, and
 * Packaged parses into a local that such an error discards.
 */
#include "update/versions/VersionData.h"

#include <algorithm>
#include <climits>

#include "assets/AssetConst.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Text.h"

namespace orvane {
namespace {

using engine::ContentError;
using engine::Format;
using engine::Split;

int Number(std::string_view text) {
    const std::optional<int> number = engine::ParseInt(text);
    if (!number) throw ContentError(Format("versionData: '{0}' is not a number", text));
    return *number;
}

/// A pack's length in bytes. A negative one would take its bytes off the others' and make a patch seem to need no
/// download.
int Size(std::string_view text) {
    const int size = Number(text);
    if (size < 0) throw ContentError(Format("versionData: '{0}' is not a size", text));
    return size;
}

// The test comes before the addition because overflow of a signed int is undefined.
int Successor(int number) {
    if (number == INT_MAX) throw ContentError(Format("versionData: no version follows {0}", number));
    return number + 1;
}

/// A display version less its last component, with the separator kept.
std::string_view Stem(std::string_view version) {
    // Without a separator rfind gives npos, and npos + 1 wraps to 0, so the stem is empty. For
    // "1.1.4" the last dot is at 3, which leaves "1.1.".
    return version.substr(0, version.rfind(VersionData::GAP_SHOW_VERSION) + 1);
}

// Nothing carries over into the component before: "1.1.9" becomes "1.1.10", and a lone "7" becomes
// "8".
std::string Bumped(std::string_view version) {
    return Format("{0}{1}", Stem(version), Successor(Number(version.substr(Stem(version).size()))));
}

}  // namespace

VersionData VersionData::Packaged() {
    const auto file = engine::Resources::Load(AssetConst::UPDATE_VERSION).As<engine::TextAsset>();
    if (!file) throw ContentError("versionData: the package has no such built-in text");
    VersionData packaged;
    packaged.SetData(file->Text());
    return packaged;
}

void VersionData::SetData(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, AssetConst::FLG_GAP);
    // More than five fields are accepted, since the ';' with which GetData ends its text may yield
    // another, empty one.
    if (fields.size() < 5) throw ContentError("versionData: expected 5 fields, separated by ';'");

    platform = fields[0];
    appVersion = Number(fields[1]);
    appShowVersion = fields[2];
    for (const std::string_view entry : Split(fields[3], AssetConst::VERSION_GAP)) {
        const std::vector<std::string_view> parts = Split(entry, AssetConst::VERSION_SIZE_GAP);
        // The last entry wins: "10=0,11=500" leaves updateVersion at 11. An entry without a size,
        // such as "10", is listed with size 0.
        updateVersion = Number(parts[0]);
        AddVersionSize(updateVersion, parts.size() > 1 ? Size(parts[1]) : 0);
    }
    updateShowVersion = fields[4];
}

std::string VersionData::GetData() const {
    std::string list;
    for (const auto& [version, size] : patches_) list += Format("{0}{1}={2}", list.empty() ? "" : ",", version, size);
    // With no patches the number stands alone, and SetData would read it back as one listed patch
    // of size 0.
    if (list.empty()) list = std::to_string(updateVersion);
    return Format("{0};{1};{2};{3};{4};", platform, appVersion, appShowVersion, list, updateShowVersion);
}

void VersionData::AddVersionSize(int version, int size) {
    // The size listed first stays in force.
    if (std::ranges::find(patches_, version, &Patch::version) != patches_.end()) {
        engine::Log::Error("versionNumver exist:{0}", version);
        return;
    }
    patches_.push_back({version, size});
}

int VersionData::GetNextVersion(int version) const {
    // The search follows the list, so an earlier entry wins over a smaller number further on. With
    // "10=0,11=500,12=300", version 9 leads to 11 because 10 has no download, and version 12 leads
    // to -1.
    const auto next =
        std::ranges::find_if(patches_, [&](const Patch& patch) { return patch.version > version && patch.size > 0; });
    return next == patches_.end() ? -1 : next->version;
}

int VersionData::GetMaxVersion() const {
    return patches_.empty() ? 0 : patches_.back().version;
}

std::int64_t VersionData::GetUpdateVersionSize(int version) const {
    // The sum is 64 bits wide because sizes that each fit an int may not fit together: two packs
    // of 1500000000 bytes make 3000000000.
    std::int64_t total = 0;
    for (const Patch& patch : patches_) total += patch.version > version ? patch.size : 0;
    return total;
}

int VersionData::GetVersionSize(int version) const {
    const auto patch = std::ranges::find(patches_, version, &Patch::version);
    return patch == patches_.end() ? 0 : patch->size;
}

// The platform and the patch list stay as they are.
void VersionData::InitVersion() {
    appVersion = 1;
    updateVersion = AssetConst::BASE_VERSION_NUMBER;
    appShowVersion = "1.0";
    updateShowVersion = "1.1.0";
    versionCode = "1";
    initVersioned = true;
}

// The new number is not added to the list here; that takes a call of AddVersionSize. When `old` is
// this object, the steps still work, as none changes a value that a later one reads from it.
void VersionData::UpdateVersion(const VersionData& old, bool forceApp, bool /*updateApp*/) {
    ChangeUpdateVersion(old);
    patches_ = forceApp ? std::vector<Patch>() : old.patches_;
    ChangeUpdateShowVersion(old, false);
}

void VersionData::ChangeUpdateShowVersion(const VersionData& old, bool changeAppVersion) {
    if (!changeAppVersion) {
        updateShowVersion = Bumped(old.updateShowVersion);
        return;
    }
    // Drops the last component and its dot, bumps what is left and starts again at 0: "1.1.4"
    // gives "1.1.", then "1.1", "1.2" and "1.2.0". With no dot the stem is empty, and Number is
    // handed an empty text.
    const std::string_view stem = Stem(old.updateShowVersion);
    updateShowVersion = Bumped(stem.substr(0, stem.size() - 1)) + GAP_SHOW_VERSION + '0';
}

void VersionData::ChangeAppShowVersion(const VersionData& old) {
    appShowVersion = Bumped(old.appShowVersion);
}

void VersionData::ChangeUpdateVersion(const VersionData& old) {
    updateVersion = Successor(old.updateVersion);
}

void VersionData::ChangeAppVersion(const VersionData& old) {
    appVersion = Successor(old.appVersion);
}

void VersionData::RevertUpdateVersion(const VersionData& old) {
    updateVersion = old.updateVersion;
    updateShowVersion = old.updateShowVersion;
}

}  // namespace orvane
