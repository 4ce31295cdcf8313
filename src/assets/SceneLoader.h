#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Levels.h"
#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// Switches the game from one level to another, by way of the level "Loading". The first one made is the live one, and
/// outlives level loads. Main thread only.
///
/// There is one switch at a time: a new one ends the one under way, whose callback is then never called. Nor is that of
/// a level that cannot be loaded, which writes an error line.
class SceneLoader : public engine::Component {
public:
    using Callback = std::function<void()>;
    using Progress = std::function<void(float)>;

    static SceneLoader* instance();

    /// Shows "Loading" at once, and loads the level over frames. `onProgress` gets values that rise to 1, of which the
    /// bundles take the first 0.8. `callBack` runs on the frame after the switch has finished.
    void GotoScene(std::string levelName, Callback callBack, Progress onProgress);
    /// Loads the level and calls back inside this call, without the loading level.
    void GotoSceneEx(const std::string& levelName, const Callback& callBack);

    /// The paths of the current level's two bundles, and their release.
    std::optional<std::string> GetSceneLevel() const;
    std::optional<std::string> GetSceneLevelGroup() const;
    void DestroyScene(std::optional<std::string_view> bundleLevel,
                      std::optional<std::string_view> bundleLevelGroup) const;

    /// Batches the meshes of a hierarchy.
    void CombineGO(engine::SceneObject* go) const;
    /// Switches the shared directional light, which is made when first needed. Only with `GameConfig::useLight`.
    void SetLightActive(bool active);

    static void SetProgressType(bool isNewType) { _isNewProgressType = isNewType; }

    /// The progress jumps to 1 when the level has loaded; otherwise it counts there, a percent a frame.
    static inline bool _isNewProgressType = true;
    /// The object "Scene" of each level is batched.
    static inline bool IsCombineScene = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Routine Switch(std::string levelName, Progress onProgress);
    engine::Routine AwaitLevel(Progress report);
    void EndSwitch();
    void CombineLevel() const;

    engine::TaskHandle switch_;
    std::shared_ptr<engine::LevelLoad> asyncObject_;
    Callback loadingAction_;
    bool checkLoading_ = false;
    engine::Ref<engine::SceneObject> goLight_;
};

}  // namespace orvane
