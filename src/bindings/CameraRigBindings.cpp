/*
 * Gives the scripts the camera helpers: zoom, two followers, the screen layout and the manager of
 * active objects. It stores nothing itself and only hands constants and member pointers to the
 * binder. Static entries are called on the class name, while methods need an object, which zoom
 * and layout offer through their `instance` entry.
 */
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
    // The constants are passed as values and the other entries as pointers to members. Enable and
    // CameraResetDefault need no object; the methods from InitZoom to ResetDefault do.
    lua.Class<CameraZoom>("CameraZoom")
        .Fields()
        .Constant("CAMERQ_ZOOM_ANGLE", CameraZoom::CAMERQ_ZOOM_ANGLE)
        .Constant("CAMERQ_ZOOM_DISTANCE", CameraZoom::CAMERQ_ZOOM_DISTANCE)
        .Constant("CAMERQ_ZOOM_ANGLE_Y", CameraZoom::CAMERQ_ZOOM_ANGLE_Y)
        .StaticProperty("instance", &CameraZoom::instance)
        .Static<&CameraZoom::Enable>("Enable")
        .Static<&CameraZoom::CameraResetDefault>("CameraResetDefault")
        .Method<&CameraZoom::InitZoom>("InitZoom")
        .Method<&CameraZoom::Clear>("Clear")
        .Method<&CameraZoom::UpdateZoom>("UpdateZoom")
        .Method<&CameraZoom::UpdateRotation>("UpdateRotation")
        .Method<&CameraZoom::ResetDefault>("ResetDefault");

    // Neither follower has methods bound here, so its fields are all that this registration
    // offers.
    lua.Class<LockTargetCamera>("LockTargetCamera").Fields();
    lua.Class<FollowCamera>("FollowCamera").Fields();

    // Script names repeat the case of the C++ members, and Lua names are case-sensitive: SetCamera
    // starts with a capital, setBackgroundCam and setCameraRect do not.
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
        .Static<&AspectUtility::SetCamera>("SetCamera")
        .Static<&AspectUtility::setBackgroundCam>("setBackgroundCam")
        .Method<&AspectUtility::UpdateLayout>("UpdateLayout")
        .Method<&AspectUtility::setCameraRect>("setCameraRect");

    // TestPlanesAABB is registered three times under one name, for an object, a point and a box.
    // Pick selects each C++ overload by its parameter type, because the bare name of an overloaded
    // function does not say which one is meant.
    lua.Class<CameraActiveMgr>("CameraActiveMgr")
        .StaticProperty("maxActive", &CameraActiveMgr::maxActive)
        .Static<&CameraActiveMgr::InitScene>("InitScene")
        .Static<&CameraActiveMgr::SetCamera>("SetCamera")
        .Static<&CameraActiveMgr::AddActive>("AddActive")
        .Static<&CameraActiveMgr::AddActives>("AddActives")
        .Static<&CameraActiveMgr::RemoveActive>("RemoveActive")
        .Static<&CameraActiveMgr::EnableType>("EnableType")
        .Static<&CameraActiveMgr::UpdateAll>("UpdateAll")
        .Static<&CameraActiveMgr::Update>("Update")
        .Static("TestPlanesAABB", Pick<engine::SceneObject*>(&CameraActiveMgr::TestPlanesAABB))
        .Static("TestPlanesAABB", Pick<engine::Vector3>(&CameraActiveMgr::TestPlanesAABB))
        .Static("TestPlanesAABB", Pick<const engine::Bounds&>(&CameraActiveMgr::TestPlanesAABB))
        .Static<&CameraActiveMgr::Clear>("Clear");
}

}  // namespace orvane
