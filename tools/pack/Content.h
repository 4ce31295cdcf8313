#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/Data.h"

namespace orvane::pack {

/// One asset of a content folder.
struct ContentFile {
    std::string name;                     ///< with its folders and extension: "GUI/Icons.atlas"
    std::string path;                     ///< its asset path, in lower case
    std::vector<std::string> references;  ///< the asset paths that it refers to, in lower case

    bool IsLevel() const;
    bool IsIn(std::string_view lowerCaseFolder) const { return path.starts_with(lowerCaseFolder); }
};

using ContentFiles = std::vector<const ContentFile*>;

/// A content folder in which every asset has been read, and found sound. Main thread only.
class Content final : private engine::AssetSource {
public:
    /// Throws a `ContentError` that names the first file that the client could not use.
    explicit Content(std::filesystem::path folder);

    std::filesystem::path FileOf(const ContentFile& file) const { return folder_ / file.name; }
    /// The assets in a folder and below it, by path; all of them for the empty text.
    ContentFiles In(std::string_view lowerCaseFolder) const;
    /// The files that are of no known kind. Hidden ones are not even listed.
    const std::vector<std::string>& Strangers() const { return strangers_; }

    /// The given files, then all that they refer to, directly or not, short of those that `isElsewhere` takes.
    ContentFiles WithReferences(ContentFiles files, const std::function<bool(const ContentFile&)>& isElsewhere) const;

private:
    void Add(const std::string& name);
    void Check(ContentFile& file);
    void CheckScripts() const;
    engine::Ref<engine::Asset> Resolve(std::string_view path) override;

    std::filesystem::path folder_;
    std::map<std::string, ContentFile, std::less<>> files_;
    std::vector<std::string> strangers_;
    /// While the files are checked: those that others refer to, so that each is read once.
    std::map<std::string, engine::Ref<engine::Asset>> referred_;
};

}  // namespace orvane::pack
