#pragma once

#include "engine/core/values/Text.h"

namespace engine {

class ComponentType;

/// The component classes that `ComponentType::Register` has been given, by name.
TextMap<const ComponentType*>& ComponentRegistry();

}  // namespace engine
