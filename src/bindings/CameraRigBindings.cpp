#include "bindings/Bindings.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/script/binding/Binder.h"
#include "engine/widgets/WidgetRoot.h"
#include "scene/camera/AspectUtility.h"
#include "scene/camera/CameraActiveMgr.h"
#include "scene/camera/CameraFollowers.h"
#include "scene/camera/CameraZoom.h"

namespace orvane {

using engine::Pick;

void BindCameraRig(engine::Binder& lua) {
    lua.Class<CameraZoom>("CameraZoom")
        .Fields()
        .Constant("CAMERQ_ZOOM_ANGLE", CameraZoom::CAMERQ_ZOOM_ANGLE)
        .Constant("CAMERQ_ZOOM_DISTANCE", CameraZoom::CAMERQ_ZOOM_DISTANCE)
        .Constant("CAMERQ_ZOOM_ANGLE_Y", CameraZoom::CAMERQ_ZOOM_ANGLE_Y)
        .StaticProperty("instance", &CameraZoom::instance)
        .Static("Enable", &CameraZoom::Enable)
        .Static("CameraResetDefault", &CameraZoom::CameraResetDefault)
        .Method("InitZoom", &CameraZoom::InitZoom)
        .Method("Clear", &CameraZoom::Clear)
        .Method("UpdateZoom", &CameraZoom::UpdateZoom)
        .Method("UpdateRotation", &CameraZoom::UpdateRotation)
        .Method("ResetDefault", &CameraZoom::ResetDefault);

    lua.Class<LockTargetCamera>("LockTargetCamera").Fields();
    lua.Class<FollowCamera>("FollowCamera").Fields();

    lua.Class<AspectUtility>("AspectUtility")
        .Fields()
        .StaticProperty("instance", &AspectUtility::instance)
        .StaticProperty("uiRoot", &AspectUtility::uiRoot)
        .StaticProperty("screenWidth", &AspectUtility::screenWidth)
        .StaticProperty("screenHeight", &AspectUtility::screenHeight)
        .StaticProperty("xOffset", &AspectUtility::xOffset)
        .StaticProperty("yOffset", &AspectUtility::yOffset)
        .StaticProperty("screenRect", &AspectUtility::screenRect)
        .StaticProperty("mousePosition", &AspectUtility::mousePosition)
        .StaticProperty("guiMousePosition", &AspectUtility::guiMousePosition)
        .Static("SetCamera", &AspectUtility::SetCamera)
        .Static("setBackgroundCam", &AspectUtility::setBackgroundCam)
        .Method("UpdateLayout", &AspectUtility::UpdateLayout)
        .Method("setCameraRect", &AspectUtility::setCameraRect);

    lua.Class<CameraActiveMgr>("CameraActiveMgr")
        .StaticProperty("maxActive", &CameraActiveMgr::maxActive)
        .Static("InitScene", &CameraActiveMgr::InitScene)
        .Static("SetCamera", &CameraActiveMgr::SetCamera)
        .Static("AddActive", &CameraActiveMgr::AddActive)
        .Static("AddActives", &CameraActiveMgr::AddActives)
        .Static("RemoveActive", &CameraActiveMgr::RemoveActive)
        .Static("EnableType", &CameraActiveMgr::EnableType)
        .Static("UpdateAll", &CameraActiveMgr::UpdateAll)
        .Static("Update", &CameraActiveMgr::Update)
        .Static("TestPlanesAABB", Pick<engine::SceneObject*>(&CameraActiveMgr::TestPlanesAABB))
        .Static("TestPlanesAABB", Pick<engine::Vector3>(&CameraActiveMgr::TestPlanesAABB))
        .Static("TestPlanesAABB", Pick<const engine::Bounds&>(&CameraActiveMgr::TestPlanesAABB))
        .Static("Clear", &CameraActiveMgr::Clear);
}

}  // namespace orvane
