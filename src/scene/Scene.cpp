/*
 * Keeps one current scene in `live` and finds the cameras and interface panels on its behalf. The
 * interface is looked up at creation and again on demand while its camera is missing; the main
 * camera is taken once, in the first frame. The touch lock is a count outside the object, so it
 * outlasts the replacement of a scene. The skybox calls work on the main camera and therefore need
 * that first frame to have passed.
 */
#include "scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "engine/widgets/input/InputCamera.h"
#include "scene/camera/CameraZoom.h"

namespace orvane {
namespace {

using engine::Camera;
using engine::LayerMask;
using engine::Ref;
using engine::SceneObject;

Ref<Scene> live;
int disableTimes = 0;

// A mask already saved is kept: clearing twice from mask 5 saves 5, not the 0 set by the first
// call.
void Blank(Camera* camera, std::optional<LayerMask>& saved) {
    if (!camera) return;
    saved = saved.value_or(camera->cullingMask);
    camera->cullingMask = 0;
}

void Restore(Camera* camera, std::optional<LayerMask>& saved) {
    if (camera && saved) camera->cullingMask = *saved;
    // Forgotten even when the camera is gone, so that the next clearing saves a fresh mask.
    saved.reset();
}

}  // namespace

Scene* Scene::instance() {
    return live.Get();
}

void Scene::OnCreate() {
    // `live` already points to the new scene when the older one is told to go.
    if (const Ref<Scene> older = std::exchange(live, this)) older->Destroy();
    InitLayer();
}

void Scene::InitLayer() {
    if (const Ref<SceneObject> holder = SceneObject::Find("UIRootPrefab/Camera")) uiCamera2D_ = holder->Get<Camera>();
    if (!uiCamera2D_) return engine::Log::Warning("no uicamera2D!!!");

    uiRoot_ = uiCamera2D_->Owner().Parent();
    if (!uiRoot_) return;
    uiHurtNumParent_ = uiRoot_->FindChild("HurtNumPanel");
    uiDropParent_ = uiRoot_->FindChild("DropPanel");
    uiNameParent_ = uiRoot_->FindChild("NamePanel");
}

void Scene::OnFirstFrame() {
    mainCamera_ = Camera::Main();
    if (mainCamera_) {
        mainCamera_->Owner().KeepAcrossLevels();
        for (Camera* camera : {uiCamera2D(), uiCameraFx.Get()}) {
            if (camera) camera->viewport = mainCamera_->viewport;
        }
    }
    Start(KeepInterface());
}

engine::Routine Scene::KeepInterface() {
    co_await engine::NextFrame();
    if (uiRoot_) uiRoot_->KeepAcrossLevels();
}

// While the camera is missing, each call repeats the whole search, panels included, and logs the
// warning again.
Camera* Scene::uiCamera2D() {
    if (!uiCamera2D_) InitLayer();
    return uiCamera2D_.Get();
}

void Scene::ClearCamera() {
    Blank(uiCamera2D(), uiCameraMask_);
    Blank(mainCamera(), mainMask_);
}

void Scene::RevertCamera() {
    Restore(uiCamera2D(), uiCameraMask_);
    Restore(mainCamera(), mainMask_);
}

bool Scene::disableTouch() {
    return disableTimes > 0;
}

void Scene::SetDisableTouch(bool disable) {
    // The sum is made in double, so it can't overflow an int. A surplus false stops at 0 instead
    // of going to -1, so the next true still locks; after true, true, false the count is 1 and
    // input stays off.
    disableTimes = std::max(engine::SaturateToInt(disableTimes + (disable ? 1.0 : -1.0)), 0);
    const Camera* camera = live ? live->uiCamera2D() : nullptr;
    if (auto* input = camera ? camera->Owner().Get<engine::InputCamera>() : nullptr) input->SetEnabled(!disableTouch());
}

void Scene::EnableCameraOpreate(bool val) {
    CameraZoom::Enable(val);
}

void Scene::CameraResetDefault() const {
    CameraZoom::CameraResetDefault();
}

void Scene::ResetDisableTouch() {
    disableTimes = 0;
}

engine::Skybox* Scene::skybox() const {
    return mainCamera_ ? mainCamera_->Owner().Get<engine::Skybox>() : nullptr;
}

engine::Skybox& Scene::RequireSkybox() const {
    if (engine::Skybox* found = skybox()) return *found;
    throw std::runtime_error("there is no main camera with a Skybox");
}

void Scene::SetSkyBox(const std::string& skyBoxPath) {
    // The same path returns before the skybox is required, so it neither throws nor reloads.
    if (skyBoxPath == skyBoxPath_) return;
    engine::Skybox& sky = RequireSkybox();
    // Only a material that was loaded by path is recycled; one set by other means has no path here
    // to release.
    if (sky.material && !skyBoxPath_.empty()) Resourcer::Recycle(skyBoxPath_, true);
    sky.material = nullptr;
    skyBoxPath_ = skyBoxPath;
    if (!skyBoxPath.empty()) sky.material = Resourcer::GetMaterial(skyBoxPath);
}

void Scene::CopySkyBoxToCamera(Camera& camera) const {
    // Read first, so that a missing main skybox throws before the other camera gains an empty one.
    const Ref<engine::Material> material = RequireSkybox().material;
    camera.Owner().GetOrAdd<engine::Skybox>()->material = material;
}

}  // namespace orvane
