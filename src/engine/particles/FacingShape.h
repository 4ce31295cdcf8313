#pragma once

#include "engine/graphics/cameras/DrawList.h"

namespace engine {

/// Rebuilds a renderer's mesh, in world space, from pieces that are turned to the camera of a draw list.
class FacingShape {
public:
    /// Empties `mesh`, and makes it first when there is none.
    FacingShape(Ref<Mesh>& mesh, DrawList& list);

    /// `degrees` turn it anticlockwise on the screen.
    void AddSquare(Vector3 center, float size, float degrees, Color color);
    /// Lengthens a ribbon, which runs along `direction` here. `u` is its first texture coordinate.
    void AddRibbonPoint(Vector3 center, Vector3 direction, float width, float u, Color color);

    /// Hands the shape to the mesh, and the mesh to the list.
    void Submit();

private:
    DrawList& list_;
    Ref<Mesh> mesh_;
    Geometry shape_;
    Vector3 right_;
    Vector3 up_;
    Vector3 back_;  ///< towards the camera
};

}  // namespace engine
