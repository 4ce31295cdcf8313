/*
 * Turns asset paths into open bundles. A plain bundle comes from the cache folder or, failing
 * that, from the streaming folder. In the mode that `IsCheckBagMode` reports, paths other than app
 * sources are first translated to a stored file name, whose size `VersionMgr` supplies, and the
 * file's bytes are decoded before they are opened; without a size or a readable file, the plain
 * route follows. The calls share one `State`, so `SetFileDic` must run before names are translated
 * and `SetXXTeaKeyBytes` before bytes are decrypted.
 */
#include "assets/BundleCreater.h"

#include <algorithm>
#include <span>
#include <utility>

#include "assets/AssetConst.h"
#include "engine/content/AssetKind.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/web/Download.h"
#include "io/FileTool.h"
#include "io/ciphers/IOSBundleToXXTea.h"
#include "io/ciphers/XXTea.h"
#include "io/codecs/Codec.h"
#include "io/codecs/LZ4Helper.h"
#include "platform/reports/DataAnalysisToSDK.h"
#include "update/VersionMgr.h"

namespace orvane {
namespace {

using engine::Bundle;
using engine::Log;
using engine::Ref;
using engine::ToLower;
using NameMap = engine::TextMap<std::string>;

struct State {
    std::string keyBytes;
    NameMap dicOldToNewFile;  ///< without extensions
    NameMap dicNewToOldFile;  ///< with them
    // From a path whose file name has lost its first characters to the whole path; `SetHeadDic`
    // adds to it and nothing here empties it.
    NameMap nameToHead;
    bool hadInitBundleIndex = false;
};

// Created at the first call, so it is ready even for code that runs during static initialisation
// elsewhere.
State& TheState() {
    static State state;
    return state;
}

bool IsCheckBagMode() {
    return VersionMgr::instance().isIosCheckBag;
}

std::string FileNameOf(std::string_view path) {
    return std::string(path) + AssetConst::BUNDLE_EXTENSION;
}

/// The map's value for the key, or else the name as it is.
std::string Translate(const NameMap& names, std::string_view key, std::string_view name) {
    // The key may be a shortened form of the name. A miss therefore answers the name, which still
    // has what the key lost.
    if (const auto found = names.find(key); found != names.end()) return found->second;
    Log::Plain("BundleCreater DecryptPath path = {0}, key = {1}", name, key);
    return std::string(name);
}

// Answers where the payload starts: the digits that open the bytes, plus the filler whose length
// they give. If `headSizeNum` were 4, "0012" would give 4 + 12 = 16.
std::size_t HeadSizeOf(std::string_view bytes) {
    const std::string_view digits = bytes.substr(0, IOSBundleToXXTea::headSizeNum);
    // `substr` shortens its result on short input instead of throwing, so the length is tested
    // here. The digit test must come before `ParseInt`, whose result is dereferenced unchecked.
    if (digits.size() < IOSBundleToXXTea::headSizeNum || digits.find_first_not_of("0123456789") != std::string::npos) {
        throw CodecError("an obfuscated bundle does not begin with the length of its filler");
    }
    const std::size_t size = digits.size() + static_cast<std::size_t>(*engine::ParseInt(digits));
    // An offset equal to the size passes and leaves an empty payload; a larger one would make
    // `subspan` in `Decryption` undefined.
    if (size > bytes.size()) throw CodecError("an obfuscated bundle ends inside its filler");
    return size;
}

// A `CodecError` knows nothing of the file it arose in, so it is thrown again with the file's name
// in front.
Ref<Bundle> OpenObfuscated(std::string bytes, int size, const std::string& file) {
    try {
        return Bundle::OpenBytes(BundleCreater::Decryption(std::move(bytes), size), file);
    } catch (const CodecError& error) {
        throw CodecError(file + ": " + error.what());
    }
}

}  // namespace

void BundleCreater::Init() {
    // The flag is set before the reports go out, so they are sent once per process, even if a
    // report led back here.
    if (std::exchange(TheState().hadInitBundleIndex, true)) return;
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_ExtractDataStart);
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_ExtractDataFinish);
}

std::string BundleCreater::GetBundleCachePath(std::string_view path) {
    return AssetConst::localCacheURI() + FileNameOf(path);
}

std::string BundleCreater::GetBundleStreamingPath(std::string_view path) {
    return AssetConst::localStreamURI() + FileNameOf(path);
}

std::string BundleCreater::GetBundleCacheWWWPath(std::string_view path) {
    return AssetConst::www_localCacheURI() + FileNameOf(path);
}

std::string BundleCreater::GetBundleStreamingWWWPath(std::string_view path) {
    return AssetConst::www_localStreamURI() + FileNameOf(path);
}

std::string BundleCreater::GetPathWithoutExtension(std::string_view path) {
    return std::string(engine::AssetPathOf(path));
}

// Looks in the cache folder alone, and with the path's case as given, whereas `GetBundle` lowers
// it first.
bool BundleCreater::IsBundleFileExist(std::string_view path) {
    return FileTool::IsExistFile(GetBundleCachePath(path));
}

// An unknown size or unreadable file falls back to the plain bundle. Bytes that cannot be decoded
// do not: their `CodecError` reaches the caller.
Ref<Bundle> BundleCreater::GetBundleByPath(std::string_view path) {
    const Ref<Bundle> decoded = IsObfuscated(path) ? GetDecryptionBundle(path) : nullptr;
    return decoded ? decoded : GetBundle(path);
}

Ref<Bundle> BundleCreater::GetBundle(std::string_view path) {
    Log::Plain("BundleCreater.GetBundle( path={0} )", path);
    // The cache folder's copy wins over the streaming one. A cached file that exists but yields no
    // bundle also falls through to the streaming folder.
    if (Ref<Bundle> cached = LoadBundleFromCache(path)) return cached;
    const std::string file = GetBundleStreamingPath(ToLower(path));
    Log::Plain(file);
    return Bundle::OpenFile(file);
}

Ref<Bundle> BundleCreater::LoadBundleFromCache(std::string_view path) {
    const std::string lowerPath = ToLower(path);
    const std::string file = GetBundleCachePath(lowerPath);
    const bool isInCache = FileTool::IsExistFile(file);
    Log::Plain("BundleCreater.LoadBundleFromCache   path={0} ; isInCache={1} ; filePath={2}", lowerPath, isInCache,
               file);
    if (!isInCache) return {};
    Ref<Bundle> bundle = Bundle::OpenFile(file);
    // This one bundle has all its assets loaded as soon as it is opened from the cache folder; the
    // streaming copy opened by `GetBundle` does not.
    if (bundle && engine::EqualsIgnoringCase(lowerPath, AssetConst::FNOT_PATH)) bundle->LoadAll();
    return bundle;
}

Ref<Bundle> BundleCreater::TryGetBundleByPath(std::string_view path) {
    if (IsBundleFileExist(path)) return GetBundle(path);
    Log::Error("BundleCreater:TryGetBundleByPath() not found:{0}", GetBundleCachePath(path));
    return {};
}

Ref<Bundle> BundleCreater::GetBundleInResources(std::string_view path) {
    const auto text = engine::Resources::Load(path).As<engine::TextAsset>();
    if (!text) return {};
    // The bytes must be in a string of their own before the text asset is unloaded.
    std::string bytes = text->Bytes();
    text->Unload();
    return Bundle::OpenBytes(std::move(bytes), std::string(path));
}

// For an encoded bundle this is a bare file name without a folder. `GetBundleByWWW` relies on that
// to tell it from a plain address.
std::string BundleCreater::GetBundleWWWPath(std::string_view path) {
    if (IsObfuscated(path)) return DecryptPath(path);
    const bool isInCache = IsBundleFileExist(path);
    Log::Plain("GetBundleCachePath CachePath ={0}, Exists = {1}", GetBundleCachePath(path), isInCache);
    return isInCache ? GetBundleCacheWWWPath(path) : GetBundleStreamingWWWPath(path);
}

Ref<Bundle> BundleCreater::GetBundleByWWW(engine::Download& download, const std::optional<std::string>& name) {
    // A missing name counts as not plain, so in that mode the download's address is tried instead.
    const bool isPlain = name && (name->starts_with(AssetConst::www_localCacheURI()) ||
                                  name->starts_with(AssetConst::www_localStreamURI()));
    if (IsCheckBagMode() && !isPlain) {
        if (Ref<Bundle> decoded = GetDecryptionBundleByWWW(download, name)) return decoded;
    }
    // Reached for plain names, outside that mode, and when decoding found no size or file; the
    // downloaded bytes are then opened as they are.
    return download.HasFailed() ? nullptr : Bundle::OpenBytes(download.TakeBytes(), download.Address());
}

void BundleCreater::SetFileDic() {
    const std::string bytes =
        engine::ReadFile(AssetConst::localStreamURI() + AssetConst::APP_CHANGE_NAME_FILES + AssetConst::TEXT_EXTENSION);
    // A byte order mark would otherwise become part of the first key. The view points into
    // `bytes`, which must outlive the parsing below.
    const std::string_view text = engine::WithoutByteOrderMark(bytes);
    const AssetConst::PairList newToOld = AssetConst::VerToDicSpecial(text);
    TheState().dicOldToNewFile = StrToDic(text);
    TheState().dicNewToOldFile = {newToOld.begin(), newToOld.end()};
}

void BundleCreater::SetXXTeaKeyBytes() {
    TheState().keyBytes = AssetConst::XXTeaKeyStr();
}

// Both sides of each pair lose their extension, which is why `DecryptPath` shortens its key in the
// same way before searching.
NameMap BundleCreater::StrToDic(std::string_view text) {
    AssetConst::PairList pairs = AssetConst::VerToDic(text);
    for (auto& [key, value] : pairs) {
        key = GetPathWithoutExtension(key);
        value = GetPathWithoutExtension(value);
    }
    // Reading it again finds the keys that differed only in their extension.
    pairs = AssetConst::VerToDic(AssetConst::DicToVer(pairs));
    return {pairs.begin(), pairs.end()};
}

void BundleCreater::SetHeadDic(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string path = GetPathWithoutExtension(name);
        const std::size_t folderSize = path.size() - engine::AfterLast(path, '/').size();
        // If `nameCount` were 3, "ui/abcMain" would have a folder size of 10 - 7 = 3 and be stored
        // under "ui/Main". A shorter file name is erased whole, and of two paths with equal keys
        // the later wins.
        TheState().nameToHead[std::string(path).erase(folderSize, IOSBundleToXXTea::nameCount)] = path;
    }
}

const NameMap& BundleCreater::nameToHead() {
    return TheState().nameToHead;
}

std::string BundleCreater::DecryptPath(std::string_view path) {
    const NameMap& names = TheState().dicOldToNewFile;
    // An asset's own name may hold a dot, and what follows that is no extension.
    const std::string key = names.contains(path) ? std::string(path) : GetPathWithoutExtension(path);
    std::string name = FileNameOf(Translate(names, key, path));
    Log::Plain("DecryptPath path={0}, key={1}, desdir={2}", path, key, name);
    return name;
}

// The name must carry its extension, as this table's keys do; an unknown one comes back unchanged.
std::string BundleCreater::DecryptPathNewToOld(std::string_view name) {
    return Translate(TheState().dicNewToOldFile, name, name);
}

// The order matters: the head is not encrypted, so it is cut off first, then the payload is
// decrypted in place, then decompressed. The bytes are taken by value because they are
// overwritten.
std::string BundleCreater::Decryption(std::string bytes, int size) {
    if (size <= 0) throw CodecError("an obfuscated bundle has no size");
    const std::span<char> payload = std::span(bytes).subspan(AssetConst::IOS_Assets_ChangeSize ? HeadSizeOf(bytes) : 0);
    if (AssetConst::IOS_Assets_UseXXtea) XXTea::DecryptXor(payload, TheState().keyBytes);
    return LZ4Helper::DeCompress({payload.data(), payload.size()}, size);
}

bool BundleCreater::IsObfuscated(std::string_view path) {
    return IsCheckBagMode() && !AssetConst::IsAppSources(path);
}

Ref<Bundle> BundleCreater::GetDecryptionBundle(std::string_view path) {
    const std::string name = DecryptPath(path);
    // The size comes from a list and not from the file, so an unlisted name is given up before
    // anything is read.
    const int size = VersionMgr::instance().GetStreamingFizeSizeEx(name);
    if (size <= 0) {
        Log::Error(" file name={0}, path = {1} in StreamingFizeSizeEx size not find  in GetBundleByPath", name, path);
        return {};
    }
    const std::string file = AssetConst::localStreamURI() + name;
    std::optional<std::string> bytes = FileTool::ReadBytesFromFile(file);
    if (bytes) return OpenObfuscated(*std::move(bytes), size, file);
    Log::Error("can't read file {0}, path ={1}, newPath={2} in GetBundleByPath", name, path, file);
    return {};
}

// The download supplies at most its address; the bytes are read from the streaming folder. None
// tells `GetBundleByWWW` to use what was downloaded.
Ref<Bundle> BundleCreater::GetDecryptionBundleByWWW(const engine::Download& download,
                                                    const std::optional<std::string>& name) {
    const std::string& given = name ? *name : download.Address();
    std::string fileName = given;
    if (!name) {
        // A file of the update list. What is made of its address is in no size list, so its bytes are used as they are.
        fileName.erase(0, std::string_view(AssetConst::ABSOLUTE_LOCAL_FILE).size());
        // `erase` stops at the end of a short address and may leave nothing, and `pop_back` on an
        // empty string is undefined.
        if (!fileName.empty()) fileName.pop_back();
        Log::Error(given);
    }
    const int size = VersionMgr::instance().GetStreamingFizeSizeEx(fileName);
    const std::string file = AssetConst::localStreamURI() + fileName;
    Log::Plain("path={0},fileName={1},fileSize={2}, newpath={3}", given, fileName, size, file);
    if (size <= 0) {
        Log::Error(" file name={0} in StreamingFizeSizeEx size not find in GetBundleByWWW", fileName);
        return {};
    }
    std::optional<std::string> bytes = FileTool::ReadBytesFromFile(file);
    if (bytes) return OpenObfuscated(*std::move(bytes), size, file);
    Log::Error("can't read file {0}  in GetBundleByWWW", given);
    return {};
}

}  // namespace orvane
