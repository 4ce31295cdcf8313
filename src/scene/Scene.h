#pragma once

#include <optional>
#include <string>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/Lighting.h"

namespace orvane {

/// The root of the scene: keeps the main camera and the interface across levels, and tells where panels belong. The
/// newest one replaces the one before. What it cannot find is null. Main thread only.
class Scene : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("uiCameraFx", &Scene::uiCameraFx);
        field("uiLayerFx", &Scene::uiLayerFx);
    }

    static Scene* instance();

    /// Known from the first frame on.
    engine::Camera* mainCamera() const { return mainCamera_.Get(); }
    /// The camera on "UIRootPrefab/Camera", looked for again while there is none.
    engine::Camera* uiCamera2D();

    /// The parent of panels, and of the start-up dialogs: both are the root of the interface.
    engine::SceneObject* uiLayer2D() const { return uiRoot_.Get(); }
    engine::SceneObject* uiLayer2DTop() const { return uiRoot_.Get(); }
    /// The parents of damage numbers, drop labels and name plates.
    engine::SceneObject* uiHurtNumParent() const { return uiHurtNumParent_.Get(); }
    engine::SceneObject* uiDropParent() const { return uiDropParent_.Get(); }
    engine::SceneObject* uiNameParent() const { return uiNameParent_.Get(); }

    /// Lets both cameras see nothing, until `RevertCamera` gives them back the masks that they had before.
    void ClearCamera();
    void RevertCamera();

    /// A counted lock on the interface's input: each true needs its false.
    static bool disableTouch();
    static void SetDisableTouch(bool disable);
    /// Zeroes the count only; input follows at the next `SetDisableTouch`.
    static void ResetDisableTouch();

    /// These three forward to `CameraZoom`; the first two are the same.
    static void EnableCameraOpreate(bool val);
    void SetJesture(bool val) const { EnableCameraOpreate(val); }
    void CameraResetDefault() const;

    /// The main camera's. The three operations throw when there is none.
    engine::Skybox* skybox() const;
    /// Takes a material's asset path, or "" for none, and releases the material before it.
    void SetSkyBox(const std::string& skyBoxPath);
    void SetSkyBoxEnable(bool enable) const { RequireSkybox().SetEnabled(enable); }
    void CopySkyBoxToCamera(engine::Camera& camera) const;

    /// The camera and the layer of the interface's effects, which only content sets.
    engine::Ref<engine::Camera> uiCameraFx;
    engine::Ref<engine::SceneObject> uiLayerFx;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void InitLayer();
    engine::Routine KeepInterface();
    engine::Skybox& RequireSkybox() const;

    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::Camera> uiCamera2D_;
    engine::Ref<engine::SceneObject> uiRoot_;
    engine::Ref<engine::SceneObject> uiHurtNumParent_;
    engine::Ref<engine::SceneObject> uiDropParent_;
    engine::Ref<engine::SceneObject> uiNameParent_;
    /// Set while the camera is cleared.
    std::optional<engine::LayerMask> uiCameraMask_;
    std::optional<engine::LayerMask> mainMask_;
    std::string skyBoxPath_;
};

}  // namespace orvane
