/*
 * Opens a ZIP file held in memory and turns its entries into assets on demand. The constructor
 * indexes the entries by name, with levels apart; loads end in LoadEntry, which reads the bytes,
 * passes them to AssetKind::Read and keeps the asset. The bundle hands itself along as the source
 * of references, so a reader can come back through Resolve. Load, MainAsset and LoadAll log a
 * damaged entry and answer none, while LoadLevel, LoadPath and Resolve let the error through.
 */
#include "engine/content/Bundle.h"

#include <algorithm>
#include <utility>

#include <zip.h>

#include "engine/content/AssetKind.h"
#include "engine/content/Level.h"
#include "engine/content/SharedAssets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<Bundle*>& OpenBundles() {
    static auto& bundles =
        *new std::vector<Bundle*>;  // a bundle that a static holds may close after it would have gone
    return bundles;
}

bool IsLevel(std::string_view fileName) {
    return EqualsIgnoringCase(AfterLast(fileName, '.'), "level");
}

std::optional<std::size_t> IndexIn(const TextMap<std::size_t>& indices, std::string_view name) {
    const auto found = indices.find(ToLower(name));
    return found == indices.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

/// A ZIP file in memory, where it holds no descriptor and an update may replace the file that it came from.
class Bundle::Archive {
public:
    explicit Archive(std::string bytes) : bytes_(std::move(bytes)) {
        if (bytes_.empty()) throw ContentError("the file is empty");
        zip_error_t error;
        zip_error_init(&error);
        // The 0 tells the library not to take over the buffer. It reads from bytes_ for as long as
        // the archive is open, so the string must not change or go before then.
        zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
        if (source) zip_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        // Copied before the error is released, since the text belongs to it.
        const std::string problem = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (zip_) return;
        // Opening takes over the source only when it succeeds; after a failure it must be freed
        // here. A null source does no harm.
        zip_source_free(source);
        throw ContentError(problem);
    }

    std::size_t Count() const { return static_cast<std::size_t>(zip_get_num_entries(zip_.get(), 0)); }

    std::string NameAt(std::size_t index) const {
        const char* name = zip_get_name(zip_.get(), index, ZIP_FL_ENC_RAW);
        if (!name) throw ContentError(zip_strerror(zip_.get()));
        return name;
    }

    std::string Read(std::size_t index) const {
        constexpr std::uint64_t kBestDeflateRatio = 1032;
        zip_stat_t entry;
        if (zip_stat_index(zip_.get(), index, 0, &entry) != 0) Fail(index, zip_strerror(zip_.get()));
        // Deflate packs at most about 1032 to 1, so a larger listed size is false and is refused
        // before memory is set aside for it: 100 packed bytes may list up to 103200. The packed
        // size is checked first, which also keeps the product from overflowing.
        if (entry.comp_size > bytes_.size() || entry.size > entry.comp_size * kBestDeflateRatio) {
            Fail(index, "its size is more than the file can hold");
        }
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_.get(), index, 0), zip_fclose);
        if (!file) Fail(index, zip_strerror(zip_.get()));

        std::string bytes(entry.size, '\0');
        char beyond = 0;  // the checksum is compared only by a read past the last byte
        const zip_int64_t count = bytes.empty() ? 0 : zip_fread(file.get(), bytes.data(), bytes.size());
        // A failed first read is carried into the same check as a failed second one. An empty
        // entry skips the first read but still gets this one.
        const zip_int64_t rest = count < 0 ? count : zip_fread(file.get(), &beyond, 1);
        if (rest < 0) Fail(index, zip_file_strerror(file.get()));
        // A byte beyond the end means that the entry is longer than listed, and a low count that
        // it is shorter.
        if (rest > 0 || std::cmp_not_equal(count, bytes.size())) Fail(index, "its size is not the one listed");
        return bytes;
    }

private:
    [[noreturn]] void Fail(std::size_t index, std::string_view problem) const {
        throw ContentError(Format("{0}: {1}", NameAt(index), problem));
    }

    // Declared before zip_ and so destroyed after it, as the open archive still points into these
    // bytes.
    std::string bytes_;
    // Discarding closes the archive without writing anything back.
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip_{nullptr, zip_discard};
};

Ref<Bundle> Bundle::OpenFile(const std::filesystem::path& file) {
    std::string bytes;
    return Guard([&] { bytes = ReadFile(file); }) ? OpenBytes(std::move(bytes), file) : nullptr;
}

Ref<Bundle> Bundle::OpenBytes(std::string bytes, std::string name) {
    try {
        Ref<Bundle> bundle = MakeAsset<Bundle>(std::move(bytes));
        // The name is moved only once the bundle exists, so the error line below still has it when
        // the constructor throws.
        bundle->SetName(std::move(name));
        return bundle;
    } catch (const ContentError& error) {
        Log::Error("The bundle {0} is damaged: {1}", name, error.what());
        return {};
    }
}

std::vector<Ref<Bundle>> Bundle::AllOpen() {
    return {OpenBundles().begin(), OpenBundles().end()};
}

Bundle::Bundle(std::string bytes) : archive_(std::make_unique<Archive>(std::move(bytes))) {
    for (std::size_t index = 0; index < archive_->Count(); ++index) {
        // Folders get an entry too, so that a position in entries_ is also the index in the
        // archive.
        const std::string& fileName = entries_.emplace_back(Entry{archive_->NameAt(index)}).fileName;
        if (fileName.ends_with('/')) continue;
        // The first entry with a key keeps it: with "GUI/Icons.atlas" ahead of "Old/Icons.atlas",
        // "icons" finds the former, and the latter is reached by its whole path. Levels go into
        // one map under both keys.
        const std::string path = ToLower(AssetPathOf(fileName));
        (IsLevel(fileName) ? levels_ : byPath_).emplace(path, index);
        (IsLevel(fileName) ? levels_ : byLastStep_).emplace(AfterLast(path, '/'), index);
    }
    // Comes last, so that a constructor that throws leaves no pointer to a dead bundle in the
    // list.
    OpenBundles().push_back(this);
}

// Defaulted here because Archive is incomplete in the header, where its owning pointer could not
// destroy it.
Bundle::~Bundle() = default;

std::optional<std::size_t> Bundle::IndexOf(std::string_view name) const {
    // A whole path wins over the last step of another entry's path.
    const std::optional<std::size_t> index = IndexIn(byPath_, name);
    return index ? index : IndexIn(byLastStep_, name);
}

Ref<Asset> Bundle::LoadEntry(std::size_t index) {
    if (entries_[index].loaded) return entries_[index].loaded;
    // Tells after the read whether the bundle is still open. Once it is unloaded, entries_ is
    // empty and the index must not be used.
    const Ref<Bundle> self = this;
    Ref<Asset> asset = AssetKind::Read({entries_[index].fileName, archive_->Read(index), *this});
    if (self) entries_[index].loaded = asset;  // the provider of a shared asset may have closed this bundle
    return asset;
}

Ref<Asset> Bundle::TryLoadEntry(std::size_t index) {
    // Folders and levels answer none without an error line, and so does index 0 of a bundle
    // without entries, which MainAsset may ask for.
    if (index >= entries_.size() || IsLevel(entries_[index].fileName) || entries_[index].fileName.ends_with('/'))
        return {};
    try {
        return LoadEntry(index);
    } catch (const ContentError& error) {
        Log::Error("Cannot load from the bundle {0}: {1}", Name(), error.what());
        return {};
    }
}

Ref<Asset> Bundle::Load(std::string_view name) {
    const std::optional<std::size_t> index = IndexOf(name);
    return index ? TryLoadEntry(*index) : nullptr;
}

std::shared_ptr<AssetRequest> Bundle::LoadLater(std::string name) {
    // The load runs on a later frame, so it carries a handle and its own name, and answers none if
    // the bundle has been unloaded by then.
    return AssetRequest::Start(
        [self = Ref<Bundle>(this), name = std::move(name)] { return self ? self->Load(name) : nullptr; });
}

Ref<Asset> Bundle::MainAsset() {
    return TryLoadEntry(0);
}

std::vector<Ref<Asset>> Bundle::LoadAll() {
    std::vector<Ref<Asset>> assets;
    // The size is read anew each time, since a load may close the bundle and empty the list.
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (Ref<Asset> asset = TryLoadEntry(index)) assets.push_back(std::move(asset));
    }
    return assets;
}

bool Bundle::Contains(std::string_view name) const {
    return IndexOf(name).has_value();
}

std::vector<std::string> Bundle::FileNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) names.push_back(entry.fileName);
    return names;
}

Ref<Level> Bundle::LoadLevel(std::string_view name) {
    const std::optional<std::size_t> index = IndexIn(levels_, name);
    return index ? LoadEntry(*index).As<Level>() : nullptr;
}

Ref<Asset> Bundle::LoadPath(std::string_view path) {
    const std::optional<std::size_t> index = IndexIn(byPath_, path);
    return index ? LoadEntry(*index) : nullptr;
}

Ref<Asset> Bundle::Resolve(std::string_view path) {
    // An asset in this bundle hides a shared one with the same path. If it is damaged, the error
    // leaves from here and the shared assets are not tried.
    Ref<Asset> asset = LoadPath(path);
    return asset ? asset : SharedAssets::Find(path);
}

void Bundle::UnloadWithAssets() {
    // The entries are moved out first, so that nothing an unload sets off can change the list
    // being walked.
    for (const Entry& entry : std::exchange(entries_, {})) {
        if (entry.loaded) entry.loaded->Unload();
    }
    Unload();
}

bool Bundle::ReleaseUnused() {
    bool released = false;
    // The operator does not stop at the first success, so the unused assets of later entries are
    // dropped as well.
    for (Entry& entry : entries_) released |= DropIfLastHandle(entry.loaded);
    return released;
}

void Bundle::OnUnload() {
    std::erase(OpenBundles(), this);
    archive_.reset();
    // The name maps are emptied along with the entries, because an index left in them would point
    // past the end.
    entries_.clear();
    byPath_.clear();
    byLastStep_.clear();
    levels_.clear();
}

}  // namespace engine
