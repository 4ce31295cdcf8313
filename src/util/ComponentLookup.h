#pragma once

#include <string_view>

#include "engine/core/objects/SceneObject.h"

// Where native code names a component's class, a script gives its name.

namespace orvane {

/// Throws when no such type is registered.
const engine::ComponentType& ComponentTypeNamed(std::string_view name);

/// By the name of a registered type, or of a bound class: a base class may be only the latter.
engine::Component* FindComponent(const engine::SceneObject& object, std::string_view name);

/// The scene object itself, or the one that a component is on; null for anything else.
engine::SceneObject* NodeOf(engine::Object* object);

}  // namespace orvane
