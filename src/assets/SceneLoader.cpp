/*
 * Switches levels, either over many frames with a progress bar or inside one call. `GotoScene`
 * enters the level "Loading" and starts a routine that loads the bundles, adds the new level and
 * then raises a flag; `OnFrame` sees the flag and runs the caller's callback. `GotoSceneEx` does
 * the work at once and calls back itself. Both first call `EndSwitch`, so a newer request drops
 * the older one together with its callback.
 */
#include "assets/SceneLoader.h"

#include <algorithm>
#include <utility>

#include "app/config/GameConfig.h"
#include "assets/AssetMgr.h"
#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "scene/SceneManager.h"
#include "util/OSUtil.h"

namespace orvane {
namespace {

using engine::NextFrame;
using engine::Routine;

/// The share of the progress that loading the bundles takes.
constexpr float kBundleWeight = 0.8F;
/// The engine's progress once it has only the level's objects left to make.
constexpr float kAssetsLoaded = 0.9F;

// The one loader in charge; `OnCreate` fills it, and `instance` answers null before that.
engine::Ref<SceneLoader>& Live() {
    static engine::Ref<SceneLoader> loader;
    return loader;
}

// Reports from 0 up to the bundles' share: a bundle progress of 0.5 is shown as 0.4. With local
// assets this step is left out.
Routine LoadBundles(std::string levelName, SceneLoader::Progress onProgress) {
    struct State {
        float progress = 0;
        bool done = false;
    };
    // Shared with the cache's callbacks, which outlive a switch that is ended.
    const auto state = std::make_shared<State>();
    AssetMgr::instance().DestroyLastScene();
    co_await NextFrame();

    // The cache reports 0 for a download that has just finished; the player's bar must not follow it down.
    AssetMgr::instance().LoadUpdateScene(
        levelName, [state](float progress) { state->progress = std::max(state->progress, progress); },
        [state] { state->done = true; });
    while (!state->done) {
        onProgress(kBundleWeight * state->progress);
        co_await engine::EndOfFrame();
    }
    co_await NextFrame();
}

/// Raises the shown percentage to the target, by one a frame.
Routine CountUp(int& shown, int target, SceneLoader::Progress report) {
    while (shown < target) {
        report(static_cast<float>(++shown) / 100);
        co_await NextFrame();
    }
}

}  // namespace

SceneLoader* SceneLoader::instance() {
    return Live().Get();
}

void SceneLoader::OnCreate() {
    // A second loader removes itself, so the first keeps its running switch.
    if (Live()) return DestroyNow();
    Live() = this;
    Owner().KeepAcrossLevels();
}

void SceneLoader::OnFrame() {
    if (!std::exchange(checkLoading_, false)) return;
    // The callback is taken out of the field before it runs, so it may call `GotoScene` itself
    // without its new callback being wiped afterwards.
    if (const Callback action = std::exchange(loadingAction_, nullptr)) action();
}

void SceneLoader::GotoScene(std::string levelName, Callback callBack, Progress onProgress) {
    SceneManager::GetIns().LoadLevel("Loading");
    // Must come before the assignment below, because it clears `loadingAction_`.
    EndSwitch();
    loadingAction_ = std::move(callBack);
    // The routines call the progress function without a test, so it may not be empty.
    if (!onProgress) onProgress = [](float /*progress*/) {};
    switch_ = Start(Switch(std::move(levelName), std::move(onProgress)));
}

// Stops the routine first, so that it cannot go on with a load that is being abandoned. The
// pending callback is dropped, not called.
void SceneLoader::EndSwitch() {
    switch_.Stop();
    if (asyncObject_) std::exchange(asyncObject_, nullptr)->Abandon();
    loadingAction_ = nullptr;
    checkLoading_ = false;
}

Routine SceneLoader::Switch(std::string levelName, Progress onProgress) {
    co_await NextFrame();
    const bool useBundles = !GameConfig::instance()->useLocalAssets;
    if (useBundles) {
        Routine bundles = LoadBundles(levelName, onProgress);
        co_await bundles;
    }

    asyncObject_ = SceneManager::GetIns().LoadLevelAdditiveAsync(levelName);
    // The level fills what the bundles left: at a fraction of 0.5 the bar shows 0.9 after bundles,
    // and 0.5 with local assets.
    const float start = useBundles ? kBundleWeight : 0;
    Routine level = AwaitLevel([=](float fraction) { onProgress(start + fraction * (1 - start)); });
    co_await level;
    // On failure the callback is dropped with the rest, so the caller is not told through it.
    if (asyncObject_->HasFailed()) {
        EndSwitch();
        co_return;
    }

    if (useBundles) AssetMgr::instance().CleanSceneBundle();
    CombineLevel();
    // Raised after the level is combined, so the callback finds it finished.
    checkLoading_ = true;
    OSUtil::ClearMemory();
}

Routine SceneLoader::AwaitLevel(Progress report) {
    // A copy of its own keeps the load alive for this routine, whatever happens to the member.
    const std::shared_ptr<engine::LevelLoad> load = asyncObject_;
    int shown = 0;
    while (load->Progress() < kAssetsLoaded) {
        if (load->HasFailed()) co_return;
        // At a progress of 0.5 the target is 50, reached one percent a frame. The progress is read
        // again afterwards, so the bar may lag behind the load but does not jump.
        Routine counting = CountUp(shown, static_cast<int>(load->Progress() * 100), report);
        co_await counting;
        co_await NextFrame();
    }

    // Skips the slow count to the end: a single report of 1 remains, instead of one for each
    // percent still missing.
    if (_isNewProgressType) shown = 99;
    Routine finishing = CountUp(shown, 100, report);
    co_await finishing;
    while (!load->IsDone()) co_await NextFrame();
}

void SceneLoader::GotoSceneEx(const std::string& levelName, const Callback& callBack) {
    EndSwitch();
    AssetMgr& assets = AssetMgr::instance();
    if (!GameConfig::instance()->useLocalAssets) {
        assets.DestroyLastScene();
        assets.LoadUpdateSceneEx(levelName, nullptr, nullptr);
    }
    // A level that cannot be loaded ends the call here, without the callback.
    if (!SceneManager::GetIns().LoadLevel(levelName)) return;
    CombineLevel();
    assets.GC();
    if (callBack) callBack();
}

std::optional<std::string> SceneLoader::GetSceneLevel() const {
    return AssetMgr::instance().GetSceneLevel();
}

std::optional<std::string> SceneLoader::GetSceneLevelGroup() const {
    return AssetMgr::instance().GetSceneLevelGroup();
}

void SceneLoader::DestroyScene(std::optional<std::string_view> bundleLevel,
                               std::optional<std::string_view> bundleLevelGroup) const {
    AssetMgr::instance().DestroyScene(bundleLevel, bundleLevelGroup);
}

void SceneLoader::CombineGO(engine::SceneObject* go) const {
    if (go) engine::MeshRenderer::Batch(*go);
}

void SceneLoader::CombineLevel() const {
    // Works on the object named "Scene"; a level without one is left as it is.
    if (IsCombineScene) CombineGO(engine::SceneObject::Find("Scene").Get());
}

void SceneLoader::SetLightActive(bool active) {
    if (!GameConfig::instance()->useLight) return;
    engine::Log::Error("GameConfig.instance.useLight == true");
    // The light is made at the first activation and then kept, so later calls just toggle it.
    // Switching it off before that makes nothing.
    if (!goLight_ && active) goLight_ = Resourcer::Get("Prefabs/Others", "Directional_light");
    if (goLight_) goLight_->SetActive(active);
}

}  // namespace orvane
