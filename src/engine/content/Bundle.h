#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetRequest.h"
#include "engine/core/objects/Asset.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Text.h"

namespace engine {

class Level;

/// A ZIP file of content files, open for loading. Its first entry is its main asset. Main thread only.
///
/// Names are found without regard to case, as a whole asset path or as its last step. What an asset refers to is
/// looked for in the same bundle, then through `SharedAssets`. A loaded asset is kept, so loading it again answers the
/// same one. A damaged file or entry answers none, with one error line that names it.
class Bundle final : public Asset, public AssetSource {
public:
    static Ref<Bundle> OpenFile(const std::filesystem::path& file);
    /// Opens bytes from anywhere, such as a finished download. `name` stands for them in error lines.
    static Ref<Bundle> OpenBytes(std::string bytes, std::string name);
    /// The bundles that are open, oldest first.
    static std::vector<Ref<Bundle>> AllOpen();

    /// Empty when the bundle has no such asset. Levels are not among its assets: see `Levels`.
    Ref<Asset> Load(std::string_view name);
    std::shared_ptr<AssetRequest> LoadLater(std::string name);
    Ref<Asset> MainAsset();
    /// In the order of the entries; a damaged one is left out.
    std::vector<Ref<Asset>> LoadAll();

    bool Contains(std::string_view name) const;
    /// The entries' file names, in order.
    std::vector<std::string> FileNames() const;

    /// The level with this name, or empty. Throws `ContentError` when it is damaged.
    Ref<Level> LoadLevel(std::string_view name);
    /// The asset with exactly this path, or empty. Throws `ContentError` when it is damaged.
    Ref<Asset> LoadPath(std::string_view path);
    /// `LoadPath`, and then the shared assets.
    Ref<Asset> Resolve(std::string_view path) override;

    /// Closes the bundle and unloads every asset that was loaded from it. `Unload` alone leaves them to their holders.
    void UnloadWithAssets();
    /// Forgets the loaded assets that nobody else holds; answers whether there were any.
    bool ReleaseUnused();

    /// Throws when the bytes are no ZIP file.
    explicit Bundle(std::string bytes);
    ~Bundle() override;

private:
    class Archive;
    struct Entry {
        std::string fileName;
        Ref<Asset> loaded;
    };

    std::optional<std::size_t> IndexOf(std::string_view name) const;
    Ref<Asset> LoadEntry(std::size_t index);
    Ref<Asset> TryLoadEntry(std::size_t index);
    void OnUnload() override;

    std::unique_ptr<Archive> archive_;
    std::vector<Entry> entries_;
    // Indices of entries, by lower-case names.
    TextMap<std::size_t> byPath_;
    TextMap<std::size_t> byLastStep_;
    TextMap<std::size_t> levels_;
};

}  // namespace engine
