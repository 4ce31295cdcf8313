#pragma once

#include <optional>
#include <string>

#include "engine/script/binding/BoundClass.h"

// A box is the Lua value of a native instance. Nothing outside this folder includes this; `Conversion.h` declares the
// functions that push and read boxes.

namespace engine::detail {

/// Makes the table on top of the stack the metatable of the class's boxes, and pops it.
void SetBoxMetatable(lua_State* lua, const BoundClass& bound);

/// None unless the value is a box of something that has an identity.
std::optional<Identity> IdentityOfBox(lua_State* lua, int index);

/// "SceneObject" or "a destroyed SceneObject"; none for any other value.
std::optional<std::string> DescribeBox(lua_State* lua, int index);

}  // namespace engine::detail
