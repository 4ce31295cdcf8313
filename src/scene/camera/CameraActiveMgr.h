#pragma once

#include <vector>

#include "engine/core/objects/SceneObject.h"

namespace engine {
class Camera;
}

namespace orvane {

/// Keeps registered objects switched off while their boxes lie outside the view of one camera. The scripts say when to
/// look. An object's box is taken when it is registered; one that `canMove` has it centred on its position at each
/// update. Main thread only.
class CameraActiveMgr {
public:
    /// Takes the main camera, or else the last one that clears to the skybox, unless a camera is set.
    static void InitScene();
    static void SetCamera(engine::Camera* c);

    /// Refuses, with an error line, an object that is registered already or that would be one over `maxActive`.
    static void AddActive(engine::SceneObject* go, int type, bool canMove);
    /// From the last to the first, up to one that is registered already. Going over `maxActive` is only reported.
    static void AddActives(const std::vector<engine::Ref<engine::SceneObject>>& gs, int type, bool canMove);
    static void RemoveActive(engine::SceneObject* go);
    /// Switches all of one type on or off. Updates leave those alone that are switched off.
    static void EnableType(int type, bool val);

    /// Both throw without a camera.
    static void UpdateAll();
    static void Update(int type);

    /// Whether a box meets the view of the last update: an object's, a cube of 1 m around a point, or any other.
    static bool TestPlanesAABB(engine::SceneObject* go);
    static bool TestPlanesAABB(engine::Vector3 pos);
    static bool TestPlanesAABB(const engine::Bounds& bounds);

    /// Forgets the camera and every object.
    static void Clear();

    static inline int maxActive = 512;
};

}  // namespace orvane
