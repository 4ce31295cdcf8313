#pragma once

#include <optional>

#include "engine/core/values/Math.h"

// How much room parts of an interface take.

namespace engine {

class SceneObject;

/// The smallest rectangle that holds this one after the transformation.
Rect Transformed(const Rect& rect, const Matrix4& matrix);

/// Takes one object's space to another's. It leaves out the ancestors that they share, and so their rounding errors.
Matrix4 MatrixBetween(const SceneObject& from, const SceneObject& to);

/// The rectangle around the enabled widgets on and below an object, in its space; none when there are none. Objects
/// that are switched off do not count, and a clipping panel below the object counts as its clip region.
std::optional<Rect> ExtentOf(const SceneObject& object);

}  // namespace engine
