/*
 * Makes the scene's component types known to the engine, the camera components in the second call
 * and the others in the first.
 */
#include "scene/Registration.h"

#include "scene/MountMarkers.h"
#include "scene/Scene.h"
#include "scene/camera/AspectUtility.h"
#include "scene/camera/CameraFollowers.h"
#include "scene/camera/CameraZoom.h"
#include "scene/map/MapDebug.h"

namespace orvane {

void RegisterScene() {
    engine::ComponentType::Register<Scene, MapDebug, CarrierInfo, MonutLangInfo, MountPathInfo>();
    engine::ComponentType::Register<AspectUtility, CameraZoom, FollowCamera, LockTargetCamera>();
}

}  // namespace orvane
