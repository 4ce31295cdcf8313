#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "scene/Scene.h"

namespace orvane {

void BindSceneRoot(engine::Binder& lua) {
    lua.Class<Scene>("Scene")
        .Fields()
        .StaticProperty("instance", &Scene::instance)
        .StaticProperty("disableTouch", &Scene::disableTouch, &Scene::SetDisableTouch)
        .Static("ResetDisableTouch", &Scene::ResetDisableTouch)
        .Static("EnableCameraOpreate", &Scene::EnableCameraOpreate)
        .Method("SetJesture", &Scene::SetJesture)
        .Method("CameraResetDefault", &Scene::CameraResetDefault)
        .Property("mainCamera", &Scene::mainCamera)
        .Property("uiCamera2D", &Scene::uiCamera2D)
        .Property("uiLayer2D", &Scene::uiLayer2D)
        .Property("uiLayer2DTop", &Scene::uiLayer2DTop)
        .Property("uiNameParent", &Scene::uiNameParent)
        .Property("uiDropParent", &Scene::uiDropParent)
        .Property("uiHurtNumParent", &Scene::uiHurtNumParent)
        .Method("ClearCamera", &Scene::ClearCamera)
        .Method("RevertCamera", &Scene::RevertCamera)
        .Method("SetSkyBox", &Scene::SetSkyBox)
        .Method("SetSkyBoxEnable", &Scene::SetSkyBoxEnable)
        .Method("CopySkyBoxToCamera", &Scene::CopySkyBoxToCamera);
}

}  // namespace orvane
