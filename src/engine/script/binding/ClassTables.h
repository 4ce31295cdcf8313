#pragma once

#include "engine/script/binding/BoundClass.h"

namespace engine::detail {

/// Makes a class's global table, and the metatable of its instances, in one machine.
void InstallClass(lua_State* lua, const BoundClass& bound);

}  // namespace engine::detail
