#include "io/ciphers/IOSBundleToXXTea.h"

#include <algorithm>
#include <utility>

#include "assets/AssetConst.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Random.h"
#include "io/Paths.h"
#include "io/ciphers/XXTea.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using Tool = IOSBundleToXXTea;

std::vector<fs::path> SortedEntries(const fs::path& folder) {
    std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

std::string FillerHead() {
    const int length = engine::Random::Range(Tool::randLow, Tool::randHigh + 1);
    return std::to_string(length) + Tool::SaveRandomXXTeaKey(static_cast<std::size_t>(length));
}

/// One run over a bundle folder.
class Obfuscation {
public:
    Obfuscation(fs::path bundlePath, std::string_view sizeList)
        : bundlePath_(std::move(bundlePath)), sizes_(AssetConst::VerToDic(sizeList)) {}

    void EncryptWithFileInfo(const std::vector<fs::path>& entries) {
        for (const fs::path& entry : entries) {
            if (engine::IsFolder(entry)) {
                EncryptWithFileInfo(SortedEntries(entry));
                if (fs::is_empty(entry)) fs::remove(entry);
            } else {
                Rewrite(entry);
            }
        }
        engine::CollectGarbage();
    }

    void WriteSideFiles() const {
        WriteSideFile(AssetConst::APP_STREAM_FILES, sizes_);
        if (!newNames_.empty()) WriteSideFile(AssetConst::APP_CHANGE_NAME_FILES, newNames_);
    }

private:
    void Rewrite(const fs::path& file) {
        std::string bytes = engine::ReadFile(file);
        const fs::path target = AssetConst::IOS_Assets_ChangeName ? Rename(file) : file;
        if (AssetConst::IOS_Assets_UseXXtea) XXTea::EncryptXor(bytes, AssetConst::XXTeaKeyStr());
        if (AssetConst::IOS_Assets_ChangeSize) bytes.insert(0, FillerHead());
        engine::ReplaceFile(target, bytes);
        if (target != file) fs::remove(file);
    }

    /// Draws the file's new name, and enters it in both lists.
    fs::path Rename(const fs::path& file) {
        const auto draw = [&] { return Tool::SaveRandomXXTeaKey(Tool::nameCount) + file.filename().native(); };
        std::string newName = draw();
        while (exists(bundlePath_ / newName)) {
            Log::Plain("IOSBundleToXXTea.EncryptWithFileInfo exists path = {0}, newName = {1}", bundlePath_ / newName,
                       newName);
            newName = draw();
        }

        const std::string oldName = file.lexically_relative(bundlePath_);
        newNames_.emplace_back(oldName, newName);
        std::string size = "0";
        if (const auto listed = std::ranges::find(sizes_, oldName, &Pair::first); listed != sizes_.end()) {
            size = listed->second;
            sizes_.erase(listed);
        }
        sizes_.emplace_back(newName, size);
        return bundlePath_ / newName;
    }

    void WriteSideFile(const std::string& name, const AssetConst::PairList& pairs) const {
        engine::ReplaceFile(bundlePath_ / (name + AssetConst::TEXT_EXTENSION), AssetConst::DicToVer(pairs));
    }

    using Pair = AssetConst::PairList::value_type;

    fs::path bundlePath_;
    AssetConst::PairList sizes_;
    AssetConst::PairList newNames_;
};

}  // namespace

void IOSBundleToXXTea::EncryptWithPath(const fs::path& path, std::string_view sizeList) {
    Obfuscation obfuscation(path, sizeList);
    Log::Plain("IOS_Assets_ChangeSize={0};IOS_Assets_ChangeName={1};IOS_Assets_UseXXtea{2}",
               AssetConst::IOS_Assets_ChangeSize, AssetConst::IOS_Assets_ChangeName, AssetConst::IOS_Assets_UseXXtea);
    if (AssetConst::IOS_Assets_ChangeSize || AssetConst::IOS_Assets_ChangeName || AssetConst::IOS_Assets_UseXXtea) {
        Log::Plain("StartEncrypt:BundlePath={0}", path);
        obfuscation.EncryptWithFileInfo(SortedEntries(path));
        Log::Plain("EncryptEnd!!!");
    }
    obfuscation.WriteSideFiles();
}

void IOSBundleToXXTea::EncryptWithPath(const fs::path& path) {
    const auto sizeList = engine::Resources::Load(AssetConst::APP_STREAM_FILES).As<engine::TextAsset>();
    if (!sizeList) throw engine::ContentError("the built-in size list is missing");
    EncryptWithPath(path, sizeList->Text());
}

std::string IOSBundleToXXTea::SaveRandomXXTeaKey(std::size_t count) {
    std::string key(count, '\0');
    for (char& character : key) {
        character = randomChar[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(randomChar.size())))];
    }
    return key;
}

void IOSBundleToXXTea::SetXXTeaKeyStr() {
    AssetConst::SetXXTeaKeyStr(SaveRandomXXTeaKey(keyCount));
}

void IOSBundleToXXTea::DecryptWithPath(const fs::path& path) {
    RequireFolder(path);
    for (const std::string& relative : engine::ListFiles(path)) {
        const fs::path file = path / relative;
        const std::string name = file.filename();
        if (name.size() < nameCount) throw engine::FileError(engine::Format("{0}: the name holds no key", file));
        const fs::path target = file.parent_path() / name.substr(name.size() - nameCount);
        engine::ReplaceFile(target,
                            XXTea::DecryptBytes(engine::ReadFile(file), name.substr(0, nameCount)).value_or(""));
        if (target != file) fs::remove(file);
    }
}

}  // namespace orvane
