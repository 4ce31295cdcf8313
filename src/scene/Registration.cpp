#include "scene/Registration.h"

#include "scene/MountMarkers.h"
#include "scene/Scene.h"
#include "scene/camera/AspectUtility.h"
#include "scene/camera/CameraFollowers.h"
#include "scene/camera/CameraZoom.h"

namespace orvane {

void RegisterScene() {
    engine::ComponentType::Register<Scene, MonutLangInfo, MountPathInfo>();
    engine::ComponentType::Register<AspectUtility, CameraZoom, FollowCamera, LockTargetCamera>();
}

}  // namespace orvane
