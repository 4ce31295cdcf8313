/*
 * Loads assets by lower-cased path from built-in resources or bundles, and caches them with a
 * count of references. `Load` does its work within the call. `LoadLater` answers from the cache,
 * joins a pending load of the same path or starts one; `Step` then polls the pending loads, and a
 * finished one passes through `Harvest`, `Complete` and `Answer` to the callbacks. `UnLoadAsset`
 * takes references back and unloads an entry when none is left. Callbacks may call back into this
 * class, so loads are walked in a snapshot and moved between lists before any callback runs.
 */
#include "assets/AssetMgr.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "assets/AssetConst.h"
#include "assets/BundleCreater.h"
#include "assets/Resourcer.h"
#include "engine/content/Resources.h"
#include "engine/content/SharedAssets.h"
#include "engine/core/Memory.h"
#include "engine/core/frame/Clock.h"
#include "engine/script/ScriptLog.h"
#include "engine/web/Download.h"
#include "io/archives/RarCompress.h"
#include "render/characters/Avtar.h"
#include "update/VersionMgr.h"
#include "util/ObjectPool.h"

namespace orvane {
namespace {

using engine::Asset;
using engine::Bundle;
using engine::Format;
using engine::Log;
using engine::Object;
using engine::Ref;
using engine::Resources;
using engine::ScriptLog;
using engine::ToLower;

constexpr double kSecondsBetweenCollections = 2;

Ref<Object> SubjectOf(const Ref<Asset>& asset) {
    return asset ? asset->Subject() : nullptr;
}

Ref<Object> MainObject(const Ref<Bundle>& bundle) {
    return bundle ? SubjectOf(bundle->MainAsset()) : nullptr;
}

/// The object that a bundle's path stands for. A level is none, and a pack need not hold an asset of its own name.
Ref<Object> NamedObject(const Ref<Bundle>& bundle, std::string_view path) {
    const AssetType type = AssetConst::GetAssetType(path);
    if (!bundle || type == AssetType::scene) return {};
    // What the asset refers to lies in the same bundle, and may have the same last step.
    const std::string_view name = bundle->Contains(path) ? path : engine::AfterLast(path, '/');
    // A pack without an asset of that name answers its main asset instead. For other types `Load`
    // is asked by name in any case.
    return AssetConst::IsPackBundle(type) && !bundle->Contains(name) ? MainObject(bundle)
                                                                     : SubjectOf(bundle->Load(name));
}

Ref<Bundle> OpenBundle(const std::string& path) {
    // A bundle that came with an update takes precedence over the packaged one of the same path.
    if (Ref<Bundle> updated = VersionMgr::instance().GetUpdateAssets(path)) return updated;
    Log::Plain("AssetMgr.GetAsset : path={0}", path);
    Ref<Bundle> bundle = BundleCreater::GetBundleByPath(path);
    if (!bundle) Log::Plain("Preload error::>>{0}", path);
    return bundle;
}

template <class T>
std::string_view NameOrNothing(const Ref<T>& object) {
    return object ? std::string_view(object->Name()) : "";
}

}  // namespace

/// One pending load, from either the built-in resources or a download.
struct AssetMgr::LoadInfo {
    /// Chooses the source, and answers the error text that goes with it.
    std::string_view Start() {
        // An update's bundle comes first, then the built-in resources if bundles are off or the
        // type is always built in, then the packaged bundle. The texts returned are literals, so a
        // request may keep the view after the load is gone.
        if (const auto cacheRoot = VersionMgr::instance().GetUpdateAssetsPath(path); useUpdate && cacheRoot) {
            Fetch(*cacheRoot + path + AssetConst::BUNDLE_EXTENSION);
            return "GetUpdateAssetsAsycn not found:type={0},path={1},resType={2}";
        }
        if (!useUpdate || AssetConst::InResoures(type)) {
            rr = Resources::LoadLater(path);
            return "Resources.LoadAsync not found:type={0},path={1},resType={2}";
        }
        // Set for this source alone; for an update's bundle, `Harvest` hands on an empty `url`.
        url = BundleCreater::GetBundleWWWPath(path);
        Fetch(*url);
        return "www_localCacheURI not found:type={0},path={1},resType={2}";
    }

    void Fetch(const std::string& address) {
        Log::Plain("AssetMgr.GetAssetAsync : url={0}", address);
        www = engine::Download::Get(address);
    }

    /// Answers whether the load is done. It never is at its first step, so that no request is completed in its own
    /// frame, wherever in the frame it was made.
    bool Step() {
        if (!std::exchange(stepped, true)) return false;
        if (rr) return rr->IsDone();
        const bool done = www->IsDone();
        const float fraction = done ? 0 : www->Progress();
        // Reported just when the value changes. The callback may drop this load from the pending
        // ones; the caller's snapshot keeps it alive until the step returns.
        if (progress && fraction != std::exchange(lastProgress, fraction)) engine::Guard([&] { progress(fraction); });
        return done;
    }

    void Join(Request request) {
        // Kept apart from the requests, because a request leaves its queue before it is answered,
        // and cancelling must still be able to reach its id.
        uids.push_back(request.uid);
        requests.push_back(std::move(request));
    }

    // A cancelled id is no longer in the list. A request made with `kNoRequest` has no id to
    // cancel and is wanted in any case.
    bool Wants(int uid) const { return uid == kNoRequest || std::ranges::find(uids, uid) != uids.end(); }

    std::string path;
    AssetType type;
    // Grows with each load started; `OpenLoads` sorts by it.
    std::uint64_t serial;
    // Belongs to the request that started the load; those that join bring none.
    Progress progress;
    // `Start` sets either this or `www`, and `Step` and `Harvest` tell the source by which one is
    // set.
    std::shared_ptr<engine::AssetRequest> rr;
    std::shared_ptr<engine::Download> www;
    std::optional<std::string> url;
    std::deque<Request> requests;  ///< those not yet answered
    std::vector<int> uids;         ///< a cancelled one turns into `kNoRequest`
    float lastProgress = 0;
    bool stepped = false;
    int removeCount = 0;  ///< the references taken for cancelled requests
};

/// The entries of the cache by path, in slots probed in turn from the one that the hash chooses. A hit reads one slot
/// and then its entry. At most half of the slots are taken, so that a search soon meets an empty one.
class AssetMgr::PathIndex {
public:
    using Entry = std::pair<const std::string, AssetInfo>;

    Entry* Find(std::string_view path) const {
        // Without slots `Last` would wrap round to the largest number, so an empty index is
        // answered here.
        if (slots_.empty()) return nullptr;
        const std::size_t hash = engine::TextHash()(path);
        for (std::size_t at = hash & Last();; at = (at + 1) & Last()) {
            const Slot& slot = slots_[at];
            // An empty slot holds a null entry, so one return serves both a hit and a miss.
            // Comparing the hashes first spares most comparisons of text.
            if (!slot.entry || (slot.hash == hash && slot.entry->first == path)) return slot.entry;
        }
    }

    /// An entry whose path is not held yet.
    void Add(Entry& entry) {
        // With 16 slots the eighth entry still fits, since 16 is not above 16; the ninth makes it
        // 18 and doubles the slots to 32.
        if (2 * (count_ + 1) > slots_.size()) Grow();
        // Points at the entry inside `assets_`, so the index must let go of it before the map
        // does.
        Place({engine::TextHash()(entry.first), &entry});
        ++count_;
    }

    // The path must be held: the search below does not stop at an empty slot.
    void Remove(std::string_view path) {
        const std::size_t hash = engine::TextHash()(path);
        std::size_t gap = hash & Last();
        while (slots_[gap].entry->first != path) gap = (gap + 1) & Last();
        // A later slot of the run moves into the gap when a search for it passes there, which it does unless the slot
        // that its hash chooses lies between the gap and it.
        for (std::size_t at = (gap + 1) & Last(); slots_[at].entry; at = (at + 1) & Last()) {
            const std::size_t home = slots_[at].hash & Last();
            // Both sides are distances that wrap round. With 16 slots, a gap at 15 and an entry at
            // 1, the gap is 2 back. An entry whose home is 15 is 2 from home and moves; one whose
            // home is 0 is 1 from home and stays, as a search for it never passes slot 15.
            if (((at - home) & Last()) >= ((at - gap) & Last())) {
                slots_[gap] = slots_[at];
                gap = at;
            }
        }
        // The last gap has to be emptied, since searches end at an empty slot.
        slots_[gap] = {};
        --count_;
    }

    void Clear() {
        slots_ = {};
        count_ = 0;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        Entry* entry = nullptr;
    };

    // Serves as a bit mask in place of a remainder, which works because the number of slots is a
    // power of two.
    std::size_t Last() const { return slots_.size() - 1; }

    void Place(const Slot& slot) {
        std::size_t at = slot.hash & Last();
        while (slots_[at].entry) at = (at + 1) & Last();
        slots_[at] = slot;
    }

    void Grow() {
        // Starts at 16 and doubles. The slots carry their hashes, so no path is hashed again, but
        // each entry needs a new place under the wider mask.
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(16, 2 * slots_.size())));
        for (const Slot& slot : old) {
            if (slot.entry) Place(slot);
        }
    }

    std::vector<Slot> slots_;  ///< a power of two of them, or none
    std::size_t count_ = 0;
};

std::string AssetMgr::AssetInfo::ToString() const {
    return Format("[AssetInfo:ab={0},obj={1},type={2},cite={3}]", NameOrNothing(ab), NameOrNothing(obj),
                  engine::NameOf(type), cite);
}

Ref<Object> AssetMgr::Kind::Filter(const Ref<Object>& object) const {
    // An object of the wrong kind becomes null here, where `Cast` throws for it.
    return accepts(object.Get()) ? object : nullptr;
}

Ref<Object> AssetMgr::Kind::Cast(const Ref<Object>& object, std::string_view path) const {
    // Null passes, so an entry without an object is answered as null and not as an error.
    if (object && !accepts(object.Get())) throw std::runtime_error(Format("the asset {0} is no {1}", path, Name()));
    return object;
}

AssetMgr& AssetMgr::instance() {
    static AssetMgr cache;
    return cache;
}

AssetMgr::AssetMgr() : _sceneDir(AssetConst::GetAssetDir(AssetType::scene)), index_(std::make_unique<PathIndex>()) {
    engine::SharedAssets::SetProvider([this](std::string_view path) { return LoadShared(path); });
}

// Defined here because destroying the `unique_ptr` needs the complete `PathIndex`.
AssetMgr::~AssetMgr() = default;

Ref<Object> AssetMgr::Load(std::string_view anyCasePath, AssetType type, bool isPack, Kind kind) {
    const std::string path = ToLower(anyCasePath);
    Log::Plain("AssetMgr.GetAsset : path={0} ; type={1} ; isPack={2}", path, engine::NameOf(type), isPack);
    if (RarCompress::IsFileDeCompressing(path)) {
        Log::Error("AssetMgr.GetAsset : file is Decompressing . path={0}", path);
        return {};
    }
    // The path decides the type; the caller's value has served just for the log line above.
    type = AssetConst::GetAssetType(path);
    // A hit has already counted a reference. If the entry's object is not of the wanted kind, the
    // call goes on to the source.
    if (const AssetInfo* entry = GetAssetIn(path)) {
        if (isPack || AssetConst::IsPackBundle(type)) return kind.Cast(MainObject(entry->ab), path);
        if (kind.accepts(entry->obj.Get())) return entry->obj;
    }

    const Ref<Bundle> bundle = useUpdate ? OpenBundle(path) : nullptr;
    Ref<Object> object = kind.Filter(useUpdate ? NamedObject(bundle, path) : SubjectOf(Resources::Load(path)));
    // A bundle is cached even when it gave no fitting object, so that it can be unloaded by path
    // later. A built-in object is cached just while `debugFlg` is set.
    if (bundle || (object && debugFlg)) UpdateAsset(path, bundle.Get(), object.Get(), type);
    // A level has no object to return, so an open bundle counts as success for it.
    if (!object && !(bundle && type == AssetType::scene)) {
        ScriptLog::Error("AssetMgr.GetAsset res is null ! type={0},path={1},resType={2}", engine::NameOf(type), path,
                         kind.Name());
    }
    return object;
}

// Makes no entry and counts no reference, so there is nothing to give back through `UnLoadAsset`.
// With bundles off the built-in resource is tried first, and a bundle if there is none.
Ref<Object> AssetMgr::LoadUncached(std::string_view anyCasePath) {
    const std::string path = ToLower(anyCasePath);
    if (RarCompress::IsFileDeCompressing(path)) return {};
    NoteUse(anyCasePath);
    if (const Ref<Asset> builtIn = useUpdate ? nullptr : Resources::Load(path)) return builtIn->Subject();
    return NamedObject(BundleCreater::GetBundle(path), path);  // the bundle closes with its last handle
}

Ref<Object> AssetMgr::LoadFromAnywhere(std::string_view anyCasePath, AssetType type, Kind kind) {
    const std::string path = ToLower(anyCasePath);
    // Tries the bundle whatever `useUpdate` says, and turns to the built-in resources if that
    // yields no fitting object.
    const Ref<Bundle> bundle = BundleCreater::GetBundleByPath(path);
    const Ref<Object> object = kind.Filter(NamedObject(bundle, path));
    if (bundle) UpdateAsset(path, bundle.Get(), object.Get(), type);
    return object ? object : SubjectOf(Resources::Load(path));
}

Ref<Asset> AssetMgr::LoadShared(std::string_view anyCasePath) {
    if (!useUpdate) return {};
    const std::string path = ToLower(anyCasePath);
    const bool isShader = AssetConst::GetAssetType(path) == AssetType::shader;
    // All shaders lie in one bundle, so for them that bundle is opened in place of one named after
    // the path.
    const Ref<Bundle> bundle = OpenBundle(isShader ? AssetConst::kShaderBundle : path);
    Ref<Asset> asset = bundle ? bundle->LoadPath(path) : nullptr;
    // These bundles have no cache entry and no count; this list holds them until `UnloadAll`.
    if (asset) sharedBundles_.push_back(bundle);
    return asset;
}

void AssetMgr::NoteUse(std::string_view path) {
    if (!printUseAssets) return;
    useAssets_.emplace(path);
    Log::Warning("{0}", fmt::to_string(fmt::join(useAssets_, "\n")));
}

AssetMgr::AssetInfo* AssetMgr::GetAssetIn(std::string_view path) {
    PathIndex::Entry* found = index_->Find(path);
    if (!found) return nullptr;
    // Each hit takes a reference, which the caller owes back to `UnLoadAsset`. Code that just
    // wants to look asks the index directly, as `GetAssetsAB` does.
    ++found->second.cite;
    return &found->second;
}

void AssetMgr::UpdateAsset(std::string_view path, Bundle* bundle, Object* object, AssetType type) {
    Log::Plain("UpdateAsset {0}", path);
    const auto [found, added] = assets_.try_emplace(std::string(path));
    // The index refers to the entry in place, so it learns of a new one as soon as the map has it.
    if (added) index_->Add(*found);
    AssetInfo& entry = found->second;
    // A level's entry is hollow once its bundle is closed. Left so, it would keep the level from ever loading again.
    if (entry.IsHollow()) {
        entry.ab = bundle;
        entry.obj = object;
        entry.type = type;
    }
    // Counted for old and new entries alike. An entry that is not hollow keeps its own bundle and
    // object, and the ones passed in are not stored.
    ++entry.cite;
}

Ref<Bundle> AssetMgr::GetAssetsAB(std::string_view path) const {
    const PathIndex::Entry* found = index_->Find(path);
    return found ? found->second.ab : nullptr;
}

// With `full` unset this just closes the bundle and leaves the entry, its object and its count, so
// `num` plays no part. With `full` set it gives back `num` references: a count of 3 less 2 leaves
// 1 and the entry stays; one more takes it to 0 and the entry goes.
void AssetMgr::UnLoadAsset(std::string_view anyCasePath, bool full, int num) {
    const std::string path = ToLower(anyCasePath);
    const auto found = assets_.find(path);
    // An empty path is a plain no-op, on which `DestroyScene` relies when it has no name to give.
    if (path.empty() || found == assets_.end()) return;
    AssetInfo& entry = found->second;
    if (!full) {
        if (!entry.ab) return;
        Log::Plain("DestroyBundleDestroyBundleDestroyBundle{0}", entry.ab->Name());
        // The entry's handle is cleared before the bundle is unloaded, so the entry never refers
        // to a closed bundle.
        std::exchange(entry.ab, {})->Unload();
        return;
    }
    entry.cite -= num;
    if (entry.cite >= 1 || std::ranges::count(AssetConst::stayMemery, path) > 0) return;
    if (IsBeingHandedOut(path)) {
        entry.cite = 0;  // the next request of the same load takes it over
        return;
    }
    // The index reads the path out of the map's entry, so it must forget the entry before
    // `extract` takes it away.
    index_->Remove(path);
    UnloadAsset(assets_.extract(found).mapped());
}

void AssetMgr::UnloadAsset(AssetInfo& entry) {
    if (entry.ab) entry.ab->UnloadWithAssets();
    // A template is left to its holders.
    if (const Ref<Asset> asset = entry.obj.As<Asset>()) asset->Unload();
}

void AssetMgr::UnloadAll() {
    // Otherwise `Complete` would subtract them afterwards from a new entry that a callback had
    // made under the same path.
    for (const auto& load : completing_) load->removeCount = 0;  // those references go here
    index_->Clear();
    // The map is emptied before the first entry is unloaded, so nothing called meanwhile can find
    // one that is half gone.
    for (auto& [path, entry] : std::exchange(assets_, {})) UnloadAsset(entry);
    sharedBundles_.clear();
}

std::string AssetMgr::GetCacheInfo() const {
    std::string info;
    std::map<std::string_view, const AssetInfo*> byPath;
    // Ordered by path through a second map, which makes two listings easy to compare. It borrows
    // the keys, as `assets_` does not change here.
    for (const auto& [path, entry] : assets_) byPath.emplace(path, &entry);
    for (const auto& [path, entry] : byPath) info += Format("{0}:{1}\n", path, entry->ToString());
    return info;
}

// May call back before it returns: with null while the file is being unpacked, or with the cached
// object. Otherwise the answer comes from a later `Step`.
void AssetMgr::LoadLater(std::string_view anyCasePath, Request request, Progress progress, bool isPack) {
    const std::string path = ToLower(anyCasePath);
    if (RarCompress::IsFileDeCompressing(path)) return request.cb({});
    NoteUse(path);
    const AssetType type = AssetConst::GetAssetType(path);
    if (const AssetInfo* entry = GetAssetIn(path)) {
        if (isPack || AssetConst::IsPackBundle(type)) return request.cb(request.kind.Cast(MainObject(entry->ab), path));
        if (entry->obj) return request.cb(request.kind.Cast(entry->obj, path));
    }

    if (const auto pending = loadingInfo_.find(path); pending != loadingInfo_.end()) {
        request.errorText = "repeat load _____:type={0},path={1},resType={2}";
        // One source serves all requests for a path. Each still brings its own kind and callback,
        // and is counted by itself when answered.
        return pending->second->Join(std::move(request));
    }
    // The values fill the first four fields of `LoadInfo` by position, so those must keep their
    // order.
    auto load = std::make_shared<LoadInfo>(LoadInfo{path, type, ++loadsStarted_, std::move(progress)});
    request.errorText = load->Start();
    load->Join(std::move(request));
    // Listed last, so that if `Start` throws, no load without a source is left among the pending
    // ones.
    loadingInfo_.emplace(path, std::move(load));
}

void AssetMgr::Step() {
    AsyncLoadHandler();
    // Counts steps down: a value of 3 asks for a collection at the third step from now, and 0 is
    // idle. The collection is not forced, so it may still be skipped as too soon.
    if (gcFlg > 0 && --gcFlg == 0) GC_ing(false);
}

void AssetMgr::AsyncLoadHandler() {
    for (const std::shared_ptr<LoadInfo>& load : OpenLoads()) {
        // A callback of an earlier load, or this one's progress, may have abandoned it.
        if (!IsPending(*load) || !load->Step() || !IsPending(*load)) continue;
        // Taken off the list before the callbacks run, so that one asking for the same path again
        // does not join a load that is already being answered.
        loadingInfo_.erase(load->path);
        Complete(load);
    }
}

bool AssetMgr::IsPending(const LoadInfo& load) const {
    const auto found = loadingInfo_.find(load.path);
    // The address is compared too, as an abandoned load may have been replaced by a new one for
    // the same path.
    return found != loadingInfo_.end() && found->second.get() == &load;
}

AssetMgr::Loaded AssetMgr::Harvest(LoadInfo& load) {
    if (load.rr) return {nullptr, SubjectOf(load.rr->Result())};
    const std::shared_ptr<engine::Download> download = std::move(load.www);
    if (!download->HasFailed()) {
        // A path cached while the download ran is taken as it is. Each request counts its reference when answered, so
        // this lookup adds none, or every request of the load would hold two.
        const PathIndex::Entry* cached = index_->Find(load.path);
        if (cached && !cached->second.IsHollow()) return {cached->second.ab, cached->second.obj};
    }
    const Ref<Bundle> bundle = BundleCreater::GetBundleByWWW(*download, load.url);
    // A failed download is not reported here; its requests log their own error texts when
    // answered.
    if (!bundle && !download->HasFailed()) ScriptLog::Error("AssetMgr: {0} is no bundle", download->Address());
    return {bundle, NamedObject(bundle, load.path)};
}

void AssetMgr::Complete(const std::shared_ptr<LoadInfo>& load) {
    Loaded loaded;
    // If this throws, `loaded` stays empty, and the requests are still answered, as failures.
    engine::Guard([&] { loaded = Harvest(*load); });

    // From here on, cancelling, clearing and unloading from within a callback can still find this
    // load.
    completing_.push_back(load);
    while (!load->requests.empty()) {
        const Request request = std::move(load->requests.front());
        // Removed before its callback runs, since that may clear the queue. It also lets the last
        // callback unload the entry at once, because no request is left waiting for it.
        load->requests.pop_front();
        try {
            // Tried one by one, so that a callback that throws does not cost the others their
            // answers.
            Answer(*load, request, loaded);
        } catch (const std::exception& error) {
            ScriptLog::Error("{0}", error.what());
        }
    }
    std::erase(completing_, load);
    // Also with nothing to release: an entry that was spared for requests that were then abandoned goes now.
    UnLoadAsset(load->path, true, load->removeCount);
}

void AssetMgr::Answer(LoadInfo& load, const Request& request, const Loaded& loaded) {
    const auto& [bundle, object] = loaded;
    // A level counts as loaded just when its bundle is open; for other types an object alone will
    // do.
    const bool succeeded = bundle || (object && load.type != AssetType::scene);
    const Ref<Object> result = succeeded ? request.kind.Filter(object) : nullptr;
    if (succeeded) {
        // Counted before the callback, which may therefore release its reference straight away.
        UpdateAsset(load.path, bundle.Get(), result.Get(), load.type);
    } else {
        ScriptLog::Error(request.errorText, engine::NameOf(load.type), load.path, request.kind.Name());
    }
    if (load.Wants(request.uid)) {
        request.cb(result);
    } else if (succeeded) {
        // A cancelled request has been counted too, and `Complete` gives these back together: of
        // three requests with one cancelled, the count rises by 3 and falls by 1.
        ++load.removeCount;
    }
}

std::vector<std::shared_ptr<AssetMgr::LoadInfo>> AssetMgr::OpenLoads() const {
    // A copy of the handles, so callbacks may change both lists while a caller walks it, and no
    // load dies on the way. The sort puts the loads in the order they were started.
    std::vector<std::shared_ptr<LoadInfo>> loads = completing_;
    for (const auto& [path, load] : loadingInfo_) loads.push_back(load);
    std::ranges::sort(loads, {}, &LoadInfo::serial);
    return loads;
}

bool AssetMgr::IsBeingHandedOut(std::string_view path) const {
    return std::ranges::any_of(completing_,
                               [&](const auto& load) { return load->path == path && !load->requests.empty(); });
}

void AssetMgr::RemoveAsync(int uid) {
    for (const auto& load : OpenLoads()) {
        const auto last = std::find(load->uids.rbegin(), load->uids.rend(), uid);
        // The load itself goes on, as others may be waiting for it; `Answer` will just not call
        // this request back.
        if (last != load->uids.rend()) *last = kNoRequest;
    }
}

void AssetMgr::ClearLoadersCallback() {
    // Mutes the requests that have ids, but lets the loads finish and fill the cache, unlike
    // `ClearLoaders`.
    for (const auto& load : OpenLoads()) std::ranges::fill(load->uids, kNoRequest);
}

void AssetMgr::ClearLoaders() {
    // Emptying the queue ends the loop in `Complete` after the callback now running. The requests
    // dropped here and with the pending loads are never called back.
    for (const auto& load : completing_) load->requests.clear();
    loadingInfo_.clear();
}

void AssetMgr::GC_ing(bool force) {
    if (!force && engine::Clock::RealTime() - _lastUnloadTime < kSecondsBetweenCollections) return;
    engine::CollectGarbage();
    Resources::UnloadUnused();
    // Read again after the work, so the pause is measured from the end of a collection.
    _lastUnloadTime = engine::Clock::RealTime();
    if (force && debugFlg) ScriptLog::Plain("{0}", GetCacheInfo());
}

void AssetMgr::NameLevelBundles(std::string_view level) {
    _lastBundleLevel = Format("{0}{1}", _sceneDir, level);
    // The level "city_01" gives "scenes/city_01" and, for its group, "scenes/city_com/city_com".
    _lastBundleLevelGroup = Format("{0}{1}/{1}", _sceneDir, AssetConst::GetSceneCom(AssetConst::GetSceneGroup(level)));
}

void AssetMgr::LoadUpdateScene(std::string_view level, Progress onProgress, std::function<void()> onCompleted) {
    const auto halfFrom = [onProgress = std::move(onProgress)](float start) -> Progress {
        if (!onProgress) return nullptr;
        // Each bundle fills half of the whole: a fraction of 0.4 in the second load is reported as
        // 0.5 + 0.2 = 0.7.
        return [onProgress, start](float fraction) { onProgress(start + fraction * 0.5F); };
    };
    const Completion<Object> finish = [onCompleted = std::move(onCompleted)](const Ref<Object>& /*none*/) {
        if (onCompleted) onCompleted();
    };
    // Runs once the group's bundle has been answered, also when that failed, so the level is
    // requested in either case.
    const Completion<Object> loadLevel = [this, finish, secondHalf = halfFrom(0.5F)](const Ref<Object>& none) {
        // Still reports completion, so that the caller is not left waiting for a level that was
        // given up.
        if (!_lastBundleLevel) return finish(none);  // `DestroyLastScene` came between
        GetAssetAsync(*_lastBundleLevel, AssetType::scene, finish, secondHalf);
    };
    NameLevelBundles(level);
    GetAssetAsync(*_lastBundleLevelGroup, AssetType::scene, loadLevel, halfFrom(0));
}

void AssetMgr::LoadUpdateSceneEx(std::string_view level, const Progress& /*onProgress*/,
                                 const std::function<void()>& onCompleted) {
    NameLevelBundles(level);
    // Loads both within the call, the group's bundle first. The braces copy the two names, so the
    // loop does not depend on the members staying set.
    for (const std::string& path : {*_lastBundleLevelGroup, *_lastBundleLevel})
        GetAsset<Object>(path, AssetType::scene);
    if (onCompleted) onCompleted();
}

void AssetMgr::DestroyLastScene() {
    if (!_lastBundleLevel) return;
    // Both names are cleared before anything is unloaded, so a second call does nothing. The views
    // passed on point into the exchanged strings, which last until the call returns.
    DestroyScene(std::exchange(_lastBundleLevel, {}), std::exchange(_lastBundleLevelGroup, {}));
}

void AssetMgr::DestroyScene(std::optional<std::string_view> bundleLevel,
                            std::optional<std::string_view> bundleLevelGroup) {
    UnLoadAsset(bundleLevel.value_or(""), true, 1);
    UnLoadAsset(bundleLevelGroup.value_or(""), true, 1);
}

void AssetMgr::CleanSceneBundle() {
    if (!_lastBundleLevel) return;
    // Just closes the two bundles. The names and the counts stay, so `DestroyLastScene` can still
    // give the references back.
    UnLoadAsset(*_lastBundleLevel, false, 1);
    UnLoadAsset(_lastBundleLevelGroup.value_or(""), false, 1);
}

bool AssetMgr::RegisterDontDestroyObject(std::optional<std::string> name, engine::SceneObject* object) {
    // The first object under a name keeps it. A call that returns false leaves both the list and
    // the object as they were.
    if (!name || !object || !_resdientObjects.try_emplace(*std::move(name), object).second) return false;
    object->KeepAcrossLevels();
    return true;
}

void AssetMgr::DestroyDontDestroyObject(const std::string& name) {
    const auto resident = _resdientObjects.extract(name);
    // The name is free again even if the object is already gone.
    if (resident && resident.mapped()) resident.mapped()->Destroy();
}

void AssetMgr::DestroyAllDontDestroyObject() {
    for (const auto& [name, object] : std::exchange(_resdientObjects, {})) {
        if (object) object->Destroy();
    }
}

bool AssetMgr::HasSceneUpdate(const std::string& level) const {
    return VersionMgr::instance().HasUpdate(AssetConst::GetAssetDir(AssetType::scene) + level);
}

// What may still use loaded assets goes first: the other caches, the pools and the resident
// objects. The loads are dropped before `UnloadAll`, so none of them fills the cache again, and
// the last line calls off a collection that was being counted down.
void AssetMgr::Clear() {
    Avtar::Clear();
    ObjectPool::Clear();
    Resourcer::Clear();
    DestroyAllDontDestroyObject();
    ClearLoaders();
    UnloadAll();
    gcFlg = 0;
}

}  // namespace orvane
