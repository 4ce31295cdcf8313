/*
 * Opens the asset cache and the loading front door to the scripts. BindAssets calls five
 * functions: one registers the AssetMgr class, and the other four each add a part to the same
 * "Resourcer" table, namely settings and bookkeeping, loading and cloning, giving back, and the
 * stores for textures, texts and the like. The bookkeeping is read through small helpers that turn
 * lists of records into the separate lists that the scripts expect. Functions with one form and no
 * optional arguments are bound by pointer; the rest go through Pick or a lambda.
 */
#include <unordered_map>
#include <vector>

#include "assets/AssetMgr.h"
#include "assets/Resourcer.h"
#include "bindings/Bindings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/materials/Material.h"
#include "engine/script/binding/Binder.h"
#include "engine/script/binding/OrDestroyed.h"

namespace orvane {
namespace {

using namespace engine;
using Completion = Resourcer::Completion;
using Text = std::string_view;

// The texts are the names that scripts use, and they are independent of the C++ members. Renaming
// a member here needs no change in the scripts, but changing a text breaks the scripts that use
// the old one.
void BindCache(Binder& lua) {
    lua.Enum<AssetType>("AssetType");

    // debugFlg is a member of the one manager but is offered on the class, so its two lambdas look
    // up the instance at each read and write. UnLoadAsset goes through a lambda because a script
    // may pass nil as the path, while the other two arguments have to be given.
    lua.Class<AssetMgr>("AssetMgr")
        .StaticProperty("instance", &AssetMgr::instance)
        .StaticProperty("useUpdate", &AssetMgr::useUpdate)
        .StaticProperty(
            "debugFlg", [] { return AssetMgr::instance().debugFlg; },
            [](bool debug) { AssetMgr::instance().debugFlg = debug; })
        .Property("_sceneDir", &AssetMgr::_sceneDir)
        .Property("_lastUnloadTime", &AssetMgr::_lastUnloadTime)
        .Property("_resdientObjects", &AssetMgr::_resdientObjects)
        .Property("_lastBundleLevel", &AssetMgr::_lastBundleLevel)
        .Property("_lastBundleLevelGroup", &AssetMgr::_lastBundleLevelGroup)
        .Property("gcFlg", &AssetMgr::gcFlg)
        .Property("printUseAssets", &AssetMgr::printUseAssets)
        .Property("loadingCount", &AssetMgr::loadingCount)
        .Method<&AssetMgr::Init>("Init")
        .Method<&AssetMgr::Step>("Step")
        .Method<&AssetMgr::Clear>("Clear")
        .Method<&AssetMgr::AsyncLoadHandler>("AsyncLoadHandler")
        .Method<&AssetMgr::CheckClearMirror>("CheckClearMirror")
        .Method<&AssetMgr::RemoveAsync>("RemoveAsync")
        .Method<&AssetMgr::ClearLoaders>("ClearLoaders")
        .Method<&AssetMgr::ClearLoadersCallback>("ClearLoadersCallback")
        .Method<&AssetMgr::UpdateAsset>("UpdateAsset")
        .Method<&AssetMgr::GetAssetsAB>("GetAssetsAB")
        .Method("UnLoadAsset", [](AssetMgr& self, std::optional<Text> path, bool full,
                                  int num) { self.UnLoadAsset(path.value_or(""), full, num); })
        .Method<&AssetMgr::UnloadAll>("UnloadAll")
        .Method<&AssetMgr::GetCacheInfo>("GetCacheInfo")
        .Method<&AssetMgr::GC>("GC")
        .Method<&AssetMgr::GC_ing>("GC_ing")
        .Method<&AssetMgr::LoadUpdateScene>("LoadUpdateScene")
        .Method<&AssetMgr::LoadUpdateSceneEx>("LoadUpdateSceneEx")
        .Method<&AssetMgr::DestroyLastScene>("DestroyLastScene")
        .Method<&AssetMgr::DestroyScene>("DestroyScene")
        .Method<&AssetMgr::CleanSceneBundle>("CleanSceneBundle")
        .Method<&AssetMgr::HasSceneUpdate>("HasSceneUpdate")
        .Method<&AssetMgr::GetSceneLevel>("GetSceneLevel")
        .Method<&AssetMgr::GetSceneLevelGroup>("GetSceneLevelGroup")
        .Method<&AssetMgr::RegisterDontDestroyObject>("RegisterDontDestroyObject")
        .Method<&AssetMgr::DestroyDontDestroyObject>("DestroyDontDestroyObject")
        .Method<&AssetMgr::DestroyAllDontDestroyObject>("DestroyAllDontDestroyObject");
}

/// One field of every item in a list of the front door's books; the scripts read each as a list of its own.
template <auto kList, auto kField>
auto Column() {
    // The list and the field are both chosen by member pointers at compile time, so a wrong
    // pairing of the two does not compile.
    const auto& list = Resourcer::books().*kList;
    // The list is const, so the field's type comes out as a const reference; both are stripped, as
    // a vector cannot hold such elements. front() is never run here, since decltype only looks at
    // its type, and an empty list therefore gives an empty column.
    std::vector<std::remove_cvref_t<decltype(list.front().*kField)>> column;
    column.reserve(list.size());
    // Keeps the order of the list. With pools for the paths "a" and "b", _poolerKey is {"a", "b"}
    // and the second entry of _pooler holds the instances of "b".
    for (const auto& item : list) column.push_back(item.*kField);
    return column;
}

// For fields that the scripts read whole. Unlike Column it returns a reference to the field, so
// nothing is copied at this point.
template <auto kField>
const auto& Book() {
    return Resourcer::books().*kField;
}

// The scripts get copies of the pooled records, which are reused.

auto QueuedInstances() {
    // The queue holds pointers, and the records behind them are copied in queue order. A script
    // that keeps an entry still sees the same load after the record has been filled anew.
    std::vector<Resourcer::LoadInfo> copies;
    // Each entry is followed without a check, so the queue must not hold a null; the same goes for
    // the delayed recycles below.
    for (const auto& info : Resourcer::books().queueInstances) copies.push_back(*info);
    return copies;
}

auto DelayedRecycles() {
    // Keyed by instance like the original, with the record in place of the pointer to it.
    std::unordered_map<Resourcer::Instance, Resourcer::DelayDestroyInfo> copies;
    for (const auto& [instance, info] : Resourcer::books().delayDestroy) copies.emplace(instance, *info);
    return copies;
}

void BindBooks(Binder& lua) {
    using Books = Resourcer::Books;
    using Pool = Resourcer::Pool;
    using QueuedLoad = Resourcer::QueuedLoad;

    // Both record types are read-only for scripts, since a change to a copy would not reach the
    // queue.
    lua.Value<Resourcer::DelayDestroyInfo>("DelayDestroyInfo")
        .ReadOnly("delay", &Resourcer::DelayDestroyInfo::delay)
        .ReadOnly("canPool", &Resourcer::DelayDestroyInfo::canPool);

    lua.Value<Resourcer::LoadInfo>("LoadInfo")
        .ReadOnly("path", &Resourcer::LoadInfo::path)
        .ReadOnly("onComplete", &Resourcer::LoadInfo::onComplete)
        .ReadOnly("prefab", &Resourcer::LoadInfo::prefab)
        .ReadOnly("parent", &Resourcer::LoadInfo::parent)
        .ReadOnly("localPosition", &Resourcer::LoadInfo::localPosition)
        .ReadOnly("localRotation", &Resourcer::LoadInfo::localRotation)
        .ReadOnly("localScale", &Resourcer::LoadInfo::localScale)
        .ReadOnly("uid", &Resourcer::LoadInfo::uid);

    // The lists made by Column, QueuedInstances and DelayedRecycles are built anew at each read,
    // so a script that loops over one does better to read it once before the loop. Columns of the
    // same list match by position: the third entries of _queueLoadPaths, _queueLoadActions and
    // _queueLoadUID belong to one load. That holds only while the queue does not change between
    // the reads. frameDelay is reached through a function, so its setter assigns to what that
    // function returns.
    lua.Table("Resourcer")
        .StaticProperty("maxNum", &Resourcer::maxNum)
        .StaticProperty("clearCacheSmart", &Resourcer::clearCacheSmart)
        .StaticProperty("clearCacheTime", &Resourcer::clearCacheTime)
        .StaticProperty("checkCacheFrame", &Resourcer::checkCacheFrame)
        .StaticProperty("useQueueLoad", &Resourcer::useQueueLoad)
        .StaticProperty("loadingMax", &Resourcer::loadingMax)
        .StaticProperty("loadFrameDelay", &Resourcer::loadFrameDelay)
        .StaticProperty("instancesFrameDelay", &Resourcer::instancesFrameDelay)
        .StaticProperty("delayRate", &Resourcer::delayRate)
        .StaticProperty("pathFormat", &Resourcer::pathFormat)
        .StaticProperty("pathFormatAim", &Resourcer::pathFormatAim)
        .StaticProperty("frameDelay", &Resourcer::frameDelay, [](float seconds) { Resourcer::frameDelay() = seconds; })
        .StaticProperty("_poolerKey", &Column<&Books::pools, &Pool::path>)
        .StaticProperty("_pooler", &Column<&Books::pools, &Pool::instances>)
        .StaticProperty("_cacheUseTimes", &Column<&Books::pools, &Pool::useTime>)
        .StaticProperty("_gameObjectPool", &Book<&Books::gameObjectPool>)
        .StaticProperty("_assets", &Book<&Books::assets>)
        .StaticProperty("_delayDestroy", &DelayedRecycles)
        .StaticProperty("_queueLoadPaths", &Column<&Books::queueLoad, &QueuedLoad::path>)
        .StaticProperty("_queueLoadActions", &Column<&Books::queueLoad, &QueuedLoad::onComplete>)
        .StaticProperty("_queueLoadUID", &Column<&Books::queueLoad, &QueuedLoad::uid>)
        .StaticProperty("_queueInstancesInfos", &QueuedInstances)
        .StaticProperty("loadCount", &Book<&Books::loadCount>)
        .StaticProperty("instancesCount", &Book<&Books::instancesCount>)
        .StaticProperty("_checkCacheFrameCount", &Book<&Books::checkCacheFrameCount>)
        .StaticProperty("_uid", &Book<&Books::uid>);
}

// Pick selects one overload by its parameter types. Lambdas take over where a script may leave out
// trailing arguments, because default arguments are not part of a C++ function's type and are lost
// when it is bound by pointer.
void BindInstances(Binder& lua) {
    lua.Table("Resourcer")
        .Static<&Resourcer::Step>("Step")
        .Static<&Resourcer::Clear>("Clear")
        .Static<&Resourcer::GetPathFormat>("GetPathFormat")
        .Static<&Resourcer::GetUID>("GetUID")
        .Static("GetAsset",
                [](Text path, AssetMgr::Completion<Object> onComplete, std::optional<int> uid) -> Ref<Object> {
                    // One script function covers two ways of loading. Without a callback the asset
                    // is the return value.
                    if (!onComplete) return Resourcer::GetAsset<Object>(path);
                    // With a callback the asset goes to it instead, and the script gets an empty
                    // reference back. A uid that is left out becomes kNoRequest.
                    Resourcer::GetAsset(path, std::move(onComplete), uid.value_or(AssetMgr::kNoRequest));
                    return {};
                })
        .Static<&Resourcer::GetPure>("_Reuse")
        .Static<&Resourcer::GetPure>("GetPure")
        .Static<&Resourcer::GetPrefab>("GetPrefab")
        .Static("Get", [](Text type, Text name) { return Resourcer::Get(type, name); })
        .Static("Get", Pick<Text, Text, Vector3, Quaternion>(&Resourcer::Get))
        .Static("Get", [](Text type, Text name, SceneObject* parent) { return Resourcer::Get(type, name, parent); })
        .Static("Get",
                [](Text type, Text name, SceneObject* parent, Vector3 position, Quaternion rotation,
                   std::optional<Vector3> scale) {
                    // A missing scale becomes 1 on each axis. Position and rotation have no such
                    // default here, so this form needs both; a call with just a parent uses the
                    // form above.
                    return Resourcer::Get(type, name, parent, position, rotation, scale.value_or(Vector3(1)));
                })
        .Static("GetAsync", Pick<Text, Text, Completion>(&Resourcer::GetAsync))
        .Static("GetAsync",
                [](Text type, Text name, SceneObject* parent, Completion onComplete) {
                    // The callback comes last in this form, and third when no parent is given.
                    return Resourcer::GetAsync(type, name, parent, std::move(onComplete));
                })
        .Static("GetAsync",
                Pick<Text, Text, SceneObject*, Completion, Vector3, Quaternion, Vector3>(&Resourcer::GetAsync))
        .Static("_ReuseAsync",
                [](Text type, Text name, Completion onComplete, SceneObject* parent, Vector3 position,
                   Quaternion rotation, Vector3 scale) {
                    // The same load as the long GetAsync, but scripts pass the callback before the
                    // parent under this name. The lambda puts the two in the order that GetAsync
                    // takes.
                    return Resourcer::GetAsync(type, name, parent, std::move(onComplete), position, rotation, scale);
                })
        .Static<&Resourcer::GetEffectAsync>("GetEffectAsync")
        .Static("GetPrefabAsync",
                [](Text type, Text name, Completion onComplete, std::optional<int> uid) {
                    // As with GetAsset, a call without a uid is passed on with kNoRequest.
                    return Resourcer::GetPrefabAsync(type, name, std::move(onComplete),
                                                     uid.value_or(AssetMgr::kNoRequest));
                })
        .Static<&Resourcer::RemoveAsync>("RemoveAsync")
        .Static("Clone", [](SceneObject* prefab) { return Resourcer::Clone(prefab); })
        .Static("Clone", Pick<SceneObject*, Vector3, Quaternion>(&Resourcer::Clone))
        .Static("Clone", [](SceneObject* prefab, SceneObject* parent) { return Resourcer::Clone(prefab, parent); })
        .Static("Clone", [](SceneObject* prefab, SceneObject* parent, Vector3 position, Quaternion rotation,
                            std::optional<Vector3> scale) {
            // Follows the rule of Get: the scale may be left out and is then 1 on each axis, while
            // position and rotation belong to this form.
            return Resourcer::Clone(prefab, parent, position, rotation, scale.value_or(Vector3(1)));
        });
}

// An instance may have gone with its level by the time that a script hands it back.
void BindRecycling(Binder& lua) {
    // Recycle takes an instance, a path with a count, or a path with a flag. Recycle(path) gives
    // back 1, and Recycle(path, 3) gives back 3. ClearCache likewise has one form for a number and
    // one for a text.
    lua.Table("Resourcer")
        .Static("Recycle",
                [](OrDestroyed<SceneObject> go, std::optional<bool> canPool, std::optional<bool> destroy) {
                    // Both flags count as true when they are left out, so a plain Recycle(go)
                    // allows pooling as well as destroying.
                    Resourcer::Recycle(go.object, canPool.value_or(true), destroy.value_or(true));
                })
        .Static("Recycle", [](Text path, std::optional<int> num) { Resourcer::Recycle(path, num.value_or(1)); })
        .Static("Recycle", Pick<Text, bool>(&Resourcer::Recycle))
        .Static("RecycleDelay",
                [](OrDestroyed<SceneObject> go, float delay, std::optional<bool> canPool) {
                    // The delay has to be given; canPool has the same default as in Recycle, so
                    // adding a delay to a call does not change whether the instance may be pooled.
                    Resourcer::RecycleDelay(go.object, delay, canPool.value_or(true));
                })
        .Static("ClearCache", Pick<int>(&Resourcer::ClearCache))
        .Static("ClearCache", Pick<Text>(&Resourcer::ClearCache))
        .Static<&Resourcer::AddToPool>("AddToPool")
        .Static<&Resourcer::GetForPool>("GetForPool")
        .Static<&Resourcer::GetCacheIndex>("GetCacheIndex")
        .Static<&Resourcer::AddAssetRef>("AddAssetRef")
        .Static<&Resourcer::RemoveAssetRef>("RemoveAssetRef")
        .Static<&Resourcer::timerHandler>("timerHandler")
        .Static<&Resourcer::Instantiate>("Instantiate")
        .Static<&Resourcer::CheckCacheUse>("CheckCacheUse")
        .Static<&Resourcer::ClearCacheAll>("ClearCacheAll")
        .Static<&Resourcer::ClearQueueLoad>("ClearQueueLoad")
        .Static<&Resourcer::ClearQueueInstance>("ClearQueueInstance")
        .Static<&Resourcer::ClearAsset>("ClearAsset");
}

// Mostly direct bindings, so scripts must pass the arguments that the C++ functions declare.
// GetAnim is the exception, with a directory that may be left out.
void BindStores(Binder& lua) {
    lua.Table("Resourcer")
        .Static<&Resourcer::GetTextureByPath>("GetTextureByPath")
        .Static<&Resourcer::GetTexture>("GetTexture")
        .Static<&Resourcer::ReleaseTexture>("ReleaseTexture")
        .Static<&Resourcer::GetTextureEx>("GetTextureEx")
        .Static<&Resourcer::PrintTexture>("PrintTexture")
        .Static<&Resourcer::GetMaterial>("GetMaterial")
        .Static<&Resourcer::GetAudioClip>("GetAudioClip")
        .Static<&Resourcer::GetController>("GetController")
        .Static("GetAnim",
                [](Text type, Text name, std::optional<std::string> animDir) {
                    // The fallback matches the one that Avtar.GetAnimation and SetAnimation use
                    // for a missing directory.
                    return Resourcer::GetAnim(type, name, animDir.value_or(""));
                })
        .Static<&Resourcer::GetText>("GetText")
        .Static<&Resourcer::GetBytes>("GetBytes")
        .Static<&Resourcer::WarmupShader>("WarmupShader")
        .Static<&Resourcer::GetShader>("GetShader")
        .Static<&Resourcer::GetLua>("GetLua")
        .Static<&Resourcer::PreloadLuaScript>("PreloadLuaScript")
        .Static<&Resourcer::InitLuaScripts>("InitLuaScripts")
        .Static<&Resourcer::ClearLuaBytes>("ClearLuaBytes")
        .Static<&Resourcer::decode>("decode")
        .Static<&Resourcer::encode>("encode");
}

}  // namespace

// The last four add to one table, so a name used in two of them would meet there. Several forms of
// one function are therefore kept together in the same part.
void BindAssets(Binder& lua) {
    BindCache(lua);
    BindBooks(lua);
    BindInstances(lua);
    BindRecycling(lua);
    BindStores(lua);
}

}  // namespace orvane
