/*
 * Gives Lua access to Scene: its cameras, the parent nodes for interface elements, the touch
 * switch and the skybox calls. Instance members are reached through Scene.instance, while
 * disableTouch, ResetDisableTouch and EnableCameraOpreate are static and need no object.
 */
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "scene/Scene.h"

namespace orvane {

void BindSceneRoot(engine::Binder& lua) {
    // disableTouch has its own setter, so an assignment from a script runs SetDisableTouch and
    // does not just store a flag.
    lua.Class<Scene>("Scene")
        .Fields()
        .StaticProperty("instance", &Scene::instance)
        .StaticProperty("disableTouch", &Scene::disableTouch, &Scene::SetDisableTouch)
        .Static<&Scene::ResetDisableTouch>("ResetDisableTouch")
        .Static<&Scene::EnableCameraOpreate>("EnableCameraOpreate")
        .Method<&Scene::SetJesture>("SetJesture")
        .Method<&Scene::CameraResetDefault>("CameraResetDefault")
        .Property("mainCamera", &Scene::mainCamera)
        .Property("uiCamera2D", &Scene::uiCamera2D)
        .Property("uiLayer2D", &Scene::uiLayer2D)
        .Property("uiLayer2DTop", &Scene::uiLayer2DTop)
        .Property("uiNameParent", &Scene::uiNameParent)
        .Property("uiDropParent", &Scene::uiDropParent)
        .Property("uiHurtNumParent", &Scene::uiHurtNumParent)
        .Method<&Scene::ClearCamera>("ClearCamera")
        .Method<&Scene::RevertCamera>("RevertCamera")
        .Method<&Scene::SetSkyBox>("SetSkyBox")
        .Method<&Scene::SetSkyBoxEnable>("SetSkyBoxEnable")
        .Method<&Scene::CopySkyBoxToCamera>("CopySkyBoxToCamera");
}

}  // namespace orvane
