#pragma once

#include "engine/core/objects/SceneObject.h"

namespace engine {

/// A new, empty child on the parent's layer.
Ref<SceneObject> AddChild(SceneObject& parent);

/// A copy of `original` as the last child of `parent`. It has the original's name, no offset, rotation or scale, and
/// with all its descendants the parent's layer.
Ref<SceneObject> AddChild(SceneObject& parent, SceneObject& original);

}  // namespace engine
