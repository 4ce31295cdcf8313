#pragma once

#include "engine/core/values/Math.h"

namespace engine {

class Camera;

/// For a component that shows developers what the game does not draw. It is called once a frame while it runs, on the
/// editor platform only.
class GizmoHandler {
public:
    virtual ~GizmoHandler() = default;
    virtual void OnGizmos() = 0;
};

/// Plain shapes in the world, which the main camera draws after the scene. On any platform but the editor they do
/// nothing. Main thread only.
class Gizmos {
public:
    static void Cube(Vector3 center, Vector3 size, Color color);
    static void Sphere(Vector3 center, float radius, Color color);
    /// Stays for this frame, and for `seconds` of game time.
    static void Line(Vector3 from, Vector3 to, Color color, float seconds = 0);

    /// Calls the handlers and draws what was asked for. The main camera calls it.
    static void Draw(const Camera& camera);
};

}  // namespace engine
