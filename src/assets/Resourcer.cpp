/*
 * Makes scene instances from templates, lends them out and takes them back into pools kept by
 * path. A synchronous request tries the pool and then copies the template; an asynchronous one
 * that misses the pool passes through a load queue and an instance queue, which `Step` drains a
 * little at a time. `Step` also runs delayed recycling and drops pools that have gone unused. The
 * shared books tie this together: `assets` records which path an instance came from, and `Recycle`
 * needs that record to pool it and to give back the template's reference.
 */
#include "assets/Resourcer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "assets/AssetConst.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/values/Text.h"
#include "render/effects/EffectNodeControl.h"
#include "ui/UIUtil.h"
#include "update/VersionMgr.h"

namespace orvane {
namespace {

using engine::Clock;
using engine::Keep;
using engine::Quaternion;
using engine::SceneObject;
using engine::ToLower;
using engine::Vector3;
using Instance = Resourcer::Instance;

/// None without a template, and when a component of the copy has destroyed it at once.
Instance CopyOf(SceneObject* prefab) {
    Instance copy = prefab ? prefab->Clone() : nullptr;
    // A copy of "Hero" named "Hero(Clone)" becomes "Hero" again.
    if (copy) copy->SetName(engine::ReplaceAll(copy->Name(), "(Clone)", ""));
    return copy;
}

// In both, the parent comes last: that is what wakes a pooled instance, which then finds itself in place.

Instance Place(const Instance& instance, SceneObject* parent, Vector3 position, Quaternion rotation) {
    if (!instance) return {};
    instance->SetLocalPosition(position);
    instance->SetLocalRotation(rotation);
    instance->SetParent(parent, Keep::LocalPlacement);
    return instance;
}

Instance Place(const Instance& instance, SceneObject* parent, Vector3 position, Quaternion rotation, Vector3 scale) {
    if (instance) instance->SetLocalScale(scale);
    return Place(instance, parent, position, rotation);
}

void Hand(const Resourcer::Completion& onComplete, const Instance& instance) {
    if (onComplete) engine::Guard([&] { onComplete(instance); });
}

// The root is inactive, so whatever is parented to it sleeps. It must outlive level changes, or
// the pooled instances under it would go with the level.
Instance MakePoolRoot() {
    Instance root = SceneObject::Create("_gameObjectPool");
    root->SetActive(false);
    root->KeepAcrossLevels();
    root->SetPosition({0, -10000, 0});
    return root;
}

/// Counts a step, and answers whether `period` of them have passed since the last time it said so.
bool IsDue(int& count, std::int64_t period) {
    // With a period of 3 the count goes 0, 1, 2 and the third call answers true and resets it. A
    // period of 1 or less is due on each call. The sum is 64-bit, so a count at the top of int
    // does not overflow.
    const bool due = count + std::int64_t{1} >= period;
    count = due ? 0 : count + 1;
    return due;
}

}  // namespace

Resourcer::Books& Resourcer::TheBooks() {
    static Books books;
    return books;
}

float& Resourcer::frameDelay() {
    constexpr int kEngineFrameRate = 60;
    const int rate = engine::Application::TargetFrameRate();
    // Worked out on the first call only; a later change of the target frame rate has no effect,
    // but a caller may assign through the reference. A rate of 60 gives 1/60 + 0.01, about 0.027
    // seconds.
    static float delay = 1.0F / static_cast<float>(rate > 0 ? rate : kEngineFrameRate) + 0.01F;
    return delay;
}

void Resourcer::Step() {
    Books& books = TheBooks();
    timerHandler(Clock::Delta());
    // Long frames stretch the waits below, so less work is started when the game is already slow.
    // With a `frameDelay` of 0.027, a frame of 0.016 seconds gives 1 and one of 0.06 gives 3. The
    // test for zero or less guards the division, as the value can be set from outside.
    delayRate = frameDelay() > 0 ? engine::SaturateToInt(std::trunc(Clock::Delta() / frameDelay()) + 1.0) : 1;
    if (!books.queueLoad.empty() && IsDue(books.loadCount, std::int64_t{loadFrameDelay} * delayRate))
        ReleaseQueuedLoad();
    Instantiate();
    if (IsDue(books.checkCacheFrameCount, checkCacheFrame)) CheckCacheUse();
}

void Resourcer::ReleaseQueuedLoad() {
    // The counter has already been reset by now, so a load held back by the limit waits a full
    // period before it is tried again.
    if (AssetMgr::instance().loadingCount() >= loadingMax) return;
    // Taken off the queue before the load starts, so a callback that runs inside `GetAsset` can
    // change the queue freely.
    QueuedLoad load = std::move(TheBooks().queueLoad.front());
    TheBooks().queueLoad.pop_front();
    engine::Guard([&] { GetAsset(load.path, std::move(load.onComplete), load.uid); });
}

void Resourcer::Instantiate() {
    Books& books = TheBooks();
    if (books.queueInstances.empty()) return;
    // The extra 1 makes a delay of 0 mean one instance in each step; a delay of 1 at a `delayRate`
    // of 1 means one in every second step.
    if (!IsDue(books.instancesCount, std::int64_t{instancesFrameDelay} * delayRate + 1)) return;
    std::shared_ptr<LoadInfo> info = std::move(books.queueInstances.front());
    books.queueInstances.pop_front();

    const Instance instance = CopyOf(info->prefab.Get());
    if (instance) {
        if (!engine::StartsWithIgnoringCase(info->path, AssetConst::UIDir)) Recycle(info->path, false);
        // Recorded before it is placed: placing can wake the instance, and if its own code
        // recycles it at once, `Recycle` must already find its path.
        AddAssetRef(info->path, *instance);
        Place(instance, info->parent.Get(), info->localPosition, info->localRotation, info->localScale);
    }
    // The callback is moved out before the info goes back to `ObjectPool`, since it may ask for
    // another instance and be given the same info object. It is called with none if the copy
    // failed.
    const Completion onComplete = std::move(info->onComplete);
    ObjectPool::ReturnInstance(std::move(info));
    Hand(onComplete, instance);
}

void Resourcer::Clear() {
    Books& books = TheBooks();
    // The pool root is destroyed before the lists are emptied; `AddToPool` makes a new root when
    // it next needs one.
    if (const Instance root = std::exchange(books.gameObjectPool, {})) root->Destroy();
    books.pools.clear();
    books.idle.clear();
    ClearQueueLoad();
    ClearQueueInstance();
    ClearLuaBytes();
    ClearAsset();
}

std::string Resourcer::GetPathFormat(std::string_view type, std::string_view name) {
    // With non-Chinese assets, type "Texture" is looked up as "Texture_OS"; other types pass
    // unchanged. The case of the result is left as given, so callers that use it as a pool key
    // lower it first.
    if (type == "Texture" && !GameConfig::useChineseAsset()) type = "Texture_OS";
    return engine::Format(pathFormat, type, name);
}

int Resourcer::GetUID() {
    int& uid = TheBooks().uid;
    // Starts over at 1 after the largest int instead of overflowing.
    uid = uid == std::numeric_limits<int>::max() ? 1 : uid + 1;
    return uid;
}

bool Resourcer::IsOnDevice(std::string_view path) {
    return VersionMgr::instance().AppSplitLoaded() || VersionMgr::instance().InAppSource(path);
}

Instance Resourcer::GetPure(std::string_view type, std::string_view name) {
    UIUtil::RecordResource(type, name);
    const std::string path = ToLower(GetPathFormat(type, name));
    // A pooled instance kept its `assets` record while idle, so it must not be recorded again:
    // `AddAssetRef` would throw. It is still parented to the sleeping pool root until the caller
    // places it.
    if (Instance pooled = GetForPool(path)) return pooled;
    Instance instance = CopyOf(GetPrefab(type, name).Get());
    if (!instance) return {};
    if (type != AssetConst::UIDir) Recycle(path, false);
    AddAssetRef(path, *instance);
    return instance;
}

Instance Resourcer::Get(std::string_view type, std::string_view name, Vector3 position, Quaternion rotation) {
    return Place(GetPure(type, name), nullptr, position, rotation);
}

Instance Resourcer::Get(std::string_view type, std::string_view name, SceneObject* parent, Vector3 localPosition,
                        Quaternion localRotation, Vector3 localScale) {
    Instance instance = GetPure(type, name);
    // While the split app data is not loaded, an empty object with the wanted name stands in. It
    // has no `assets` record, so recycling it for the pool destroys it.
    if (!instance && !VersionMgr::instance().AppSplitLoaded()) instance = SceneObject::Create(std::string(name));
    return Place(instance, parent, localPosition, localRotation, localScale);
}

Instance Resourcer::GetPrefab(std::string_view type, std::string_view name) {
    UIUtil::RecordResource(type, name);
    return GetAsset<SceneObject>(GetPathFormat(type, name));
}

int Resourcer::GetAsync(std::string_view type, std::string_view name, Completion onComplete) {
    return GetAsync(type, name, nullptr, std::move(onComplete));
}

int Resourcer::GetAsync(std::string_view type, std::string_view name, SceneObject* parent, Completion onComplete,
                        Vector3 localPosition, Quaternion localRotation, Vector3 localScale) {
    LoadInfo wanted;
    wanted.path = ToLower(GetPathFormat(type, name));
    if (const Instance pooled = GetForPool(wanted.path)) {
        // On a pool hit the callback runs before this method returns, and the answer is
        // `kNoRequest`, as there is nothing left to cancel.
        Hand(onComplete, Place(pooled, parent, localPosition, localRotation, localScale));
        return AssetMgr::kNoRequest;
    }
    wanted.onComplete = std::move(onComplete);
    wanted.parent = parent;
    wanted.localPosition = localPosition;
    wanted.localRotation = localRotation;
    wanted.localScale = localScale;
    // The same number marks the request in the load queue, in `AssetMgr` and in the instance
    // queue, so `RemoveAsync` can find it at any stage.
    wanted.uid = GetUID();
    // Captured by value, because the template may arrive long after this call has returned. A
    // template that could not be loaded is reported at once with none, without going through the
    // instance queue.
    const auto enqueue = [wanted](const Instance& prefab) {
        if (!prefab) return Hand(wanted.onComplete, {});
        LoadInfo& info = *TheBooks().queueInstances.emplace_back(ObjectPool::GetInstance<LoadInfo>());
        info = wanted;
        info.prefab = prefab;
    };
    return GetPrefabAsync(type, name, enqueue, wanted.uid);
}

int Resourcer::GetEffectAsync(std::string_view type, std::string_view name, SceneObject* parent,
                              Completion onComplete) {
    return GetAsync(type, name, parent, [onComplete = std::move(onComplete)](const Instance& instance) {
        Hand(onComplete, instance);
        // Added after the caller's callback, so the callback may see an instance without the
        // control. One that the template brings along is kept.
        if (instance) instance->GetOrAdd<EffectNodeControl>();
    });
}

int Resourcer::GetPrefabAsync(std::string_view type, std::string_view name, Completion onComplete, int uid) {
    if (uid == AssetMgr::kNoRequest) uid = GetUID();
    if (useQueueLoad) {
        TheBooks().queueLoad.push_back({GetPathFormat(type, name), std::move(onComplete), uid});
    } else {
        GetAsset(GetPathFormat(type, name), std::move(onComplete), uid);
    }
    return uid;
}

void Resourcer::RemoveAsync(int uid) {
    Books& books = TheBooks();
    std::vector<std::shared_ptr<LoadInfo>> cancelled;
    for (std::shared_ptr<LoadInfo>& info : books.queueInstances) {
        if (info->uid == uid) cancelled.push_back(std::move(info));
    }
    // Moving the infos out left null entries. They must be gone before `Unqueue` runs, because the
    // walks over this queue dereference each entry.
    std::erase(books.queueInstances, nullptr);
    for (std::shared_ptr<LoadInfo>& info : cancelled) Unqueue(std::move(info));
    std::erase_if(books.queueLoad, [&](const QueuedLoad& load) { return load.uid == uid; });
    AssetMgr::instance().RemoveAsync(uid);
}

// Copies made by either `Clone` are not entered in `assets`, so `Recycle` destroys them instead of
// pooling them.
Instance Resourcer::Clone(SceneObject* prefab, Vector3 position, Quaternion rotation) {
    return Place(CopyOf(prefab), nullptr, position, rotation);
}

Instance Resourcer::Clone(SceneObject* prefab, SceneObject* parent, Vector3 localPosition, Quaternion localRotation,
                          Vector3 localScale) {
    return Place(CopyOf(prefab), parent, localPosition, localRotation, localScale);
}

void Resourcer::Recycle(SceneObject* go, bool canPool, bool destroy) {
    const Books& books = TheBooks();
    // An instance that is already idle is ignored, so recycling twice cannot put it in the pool
    // twice and lend it to two users.
    if (Engine::isQuitting() || !go || !go->IsAlive() || books.idle.contains(go)) return;
    if (!canPool) {
        RemoveAssetRef(go);
        if (destroy) go->Destroy();
    } else if (const auto record = books.assets.find(go); record != books.assets.end()) {
        AddToPool(go, record->second);
    } else {
        go->Destroy();
    }
}

void Resourcer::RecycleDelay(SceneObject* go, float delay, bool canPool) {
    Books& books = TheBooks();
    // A second request for a scheduled instance is ignored: the first delay and `canPool` stand.
    if (!go || !go->IsAlive() || books.idle.contains(go) || books.delayDestroy.contains(go)) return;
    DelayDestroyInfo& info = *(books.delayDestroy[go] = ObjectPool::GetInstance<DelayDestroyInfo>());
    info.delay = delay;
    info.canPool = canPool;
    info.serial = ++books.delaysScheduled;
}

void Resourcer::timerHandler(float seconds) {
    // Collected first and recycled afterwards, because recycling removes entries from
    // `delayDestroy`. The serial as key gives the order in which they were scheduled, which the
    // source map does not promise.
    std::map<std::uint64_t, Instance> due;
    for (const auto& [instance, info] : TheBooks().delayDestroy) {
        info->delay -= seconds;
        // A delay of 0.05 with steps of 0.02 falls due on the third step, at -0.01. Written as a
        // negation so that a NaN delay is due at once instead of staying forever.
        if (!(info->delay > 0)) due.emplace(info->serial, instance);
    }
    for (const auto& [serial, instance] : due) RecycleScheduled(instance, serial);
}

void Resourcer::RecycleScheduled(const Instance& instance, std::uint64_t serial) {
    // Recycling an earlier one may have carried this one out, or scheduled it anew.
    const auto found = TheBooks().delayDestroy.find(instance);
    if (found == TheBooks().delayDestroy.end() || found->second->serial != serial) return;
    // Copied out first, because `Unschedule` hands the info back to `ObjectPool`.
    const bool canPool = found->second->canPool;
    Unschedule(instance);
    Recycle(instance.Get(), canPool);
}

void Resourcer::Unschedule(const Instance& instance) {
    // Does nothing when the instance is not scheduled, as `extract` then gives an empty node.
    if (auto entry = TheBooks().delayDestroy.extract(instance)) ObjectPool::ReturnInstance(std::move(entry.mapped()));
}

void Resourcer::AddToPool(SceneObject* go, std::string_view anyCasePath) {
    Books& books = TheBooks();
    if (!go || books.idle.contains(go)) return;
    if (go->IsInTemplate()) throw std::invalid_argument("a template cannot be pooled");
    const std::string path = ToLower(anyCasePath);
    int index = GetCacheIndex(path);
    if (index < 0) {
        // At the limit the pool at the front goes, which is the one created earliest and not the
        // one least recently used. If `clearCacheSmart` protects it, the list grows past `maxNum`.
        // The new index is taken afterwards, since the removal shifts the others.
        if (std::ssize(books.pools) >= maxNum) ClearCache(0);
        index = static_cast<int>(books.pools.size());
        books.pools.push_back({path});
    }
    books.pools[index].useTime = Clock::RealTime();
    books.pools[index].instances.emplace_back(go);
    books.idle.emplace(go);
    Unschedule(go);  // or it would be taken from its next user
    if (!books.gameObjectPool) books.gameObjectPool = MakePoolRoot();
    // Moving it under the inactive root is what puts the instance to sleep; it keeps its `assets`
    // record for its next use.
    go->SetParent(books.gameObjectPool.Get(), Keep::LocalPlacement);
}

Instance Resourcer::GetForPool(std::string_view path) {
    const int index = GetCacheIndex(ToLower(path));
    if (index < 0) return {};
    Pool& pool = TheBooks().pools[index];
    // Refreshed even when the pool turns out to be empty, so a path that is still asked for keeps
    // its pool.
    pool.useTime = Clock::RealTime();
    // The instance returned last is lent out first. Those destroyed while they lay in the pool
    // test false and are dropped on the way.
    while (!pool.instances.empty()) {
        Instance instance = std::move(pool.instances.back());
        pool.instances.pop_back();
        TheBooks().idle.erase(instance);
        if (instance) return instance;
    }
    return {};
}

int Resourcer::GetCacheIndex(std::string_view path) {
    const std::vector<Pool>& pools = TheBooks().pools;
    // Compares exactly, and pools are stored in lower case, so the path must be lower-case. The
    // index holds only until a pool is removed.
    const auto found = std::ranges::find(pools, path, &Pool::path);
    return found == pools.end() ? -1 : static_cast<int>(found - pools.begin());
}

void Resourcer::AddAssetRef(std::string_view path, SceneObject& go) {
    if (!TheBooks().assets.try_emplace(go, path).second) {
        throw std::invalid_argument(engine::Format("{0} is recorded as an instance already", go.Name()));
    }
}

void Resourcer::RemoveAssetRef(SceneObject* go) {
    // The record is taken out first and then one reference to the template is given back. An
    // instance without a record changes nothing.
    if (const auto record = TheBooks().assets.extract(go)) Recycle(record.mapped());
}

void Resourcer::CheckCacheUse() {
    Books& books = TheBooks();
    // Runs backwards because `ClearCache` erases from the vector: the indices still to be visited
    // do not shift.
    for (int index = static_cast<int>(books.pools.size()) - 1; index >= 0; --index) {
        if (Clock::RealTime() - books.pools[index].useTime > clearCacheTime) ClearCache(index);
    }
    // Instances that went with their level can no longer be recycled; their references stay counted.
    std::erase_if(books.assets, [](const auto& record) { return !record.first; });
}

bool Resourcer::IsQueued(std::string_view path) {
    // Case is ignored because the load queue keeps paths as they were requested, while the
    // instance queue holds them in lower case.
    const auto isPath = [&](std::string_view queued) { return engine::EqualsIgnoringCase(queued, path); };
    return std::ranges::any_of(TheBooks().queueLoad, isPath, &QueuedLoad::path) ||
           std::ranges::any_of(TheBooks().queueInstances, isPath, &LoadInfo::path);
}

void Resourcer::ClearCache(int index) {
    Books& books = TheBooks();
    if (index < 0 || index >= std::ssize(books.pools)) return;
    // A queued request will want the same template soon, so the pool and its references are left
    // in place.
    if (clearCacheSmart && IsQueued(books.pools[index].path)) return;
    // The pool leaves the list before its instances are destroyed, so code that runs on their
    // destruction does not find it half emptied.
    const Pool pool = std::move(books.pools[index]);
    books.pools.erase(books.pools.begin() + index);
    for (auto instance = pool.instances.rbegin(); instance != pool.instances.rend(); ++instance) {
        books.idle.erase(*instance);
        books.assets.erase(*instance);
        if (*instance) (*instance)->Destroy();
    }
    // Counts the instances that were already destroyed too, since they also held a reference: with
    // three in the pool and one of them dead, two are destroyed and three references go back.
    Recycle(pool.path, static_cast<int>(pool.instances.size()));
}

void Resourcer::ClearCache(std::string_view path) {
    // An unknown path gives -1, which the other overload ignores.
    ClearCache(GetCacheIndex(path));
}

void Resourcer::ClearCacheAll() {
    Books& books = TheBooks();
    // Delayed recycling is carried out now, the latest scheduled first, and before the pools are
    // emptied because it may add instances to them.
    std::map<std::uint64_t, Instance, std::greater<>> scheduled;
    for (const auto& [instance, info] : books.delayDestroy) scheduled.emplace(info->serial, instance);
    for (const auto& [serial, instance] : scheduled) RecycleScheduled(instance, serial);

    for (int index = static_cast<int>(books.pools.size()) - 1; index >= 0; --index) ClearCache(index);
    books.pools.clear();
    books.idle.clear();
}

void Resourcer::ClearQueueLoad() {
    // The waiting callbacks are dropped without being called.
    TheBooks().queueLoad.clear();
}

void Resourcer::ClearQueueInstance() {
    // The whole queue is swapped out first, so it is already empty while the references are given
    // back.
    for (std::shared_ptr<LoadInfo>& info : std::exchange(TheBooks().queueInstances, {})) Unqueue(std::move(info));
}

void Resourcer::Unqueue(std::shared_ptr<LoadInfo> info) {
    // The instance that would have carried the template's reference will not be made.
    const std::string path = std::move(info->path);
    ObjectPool::ReturnInstance(std::move(info));
    Recycle(path);
}

void Resourcer::ClearAsset() {
    // Only forgets the records: the instances live on and no references are given back. One
    // recycled for the pool later is destroyed instead.
    TheBooks().assets.clear();
}

}  // namespace orvane
