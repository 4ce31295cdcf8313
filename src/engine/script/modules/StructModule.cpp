/*
 * Builds a table of three functions taken from the string library that `luaopen_compat53_string`
 * leaves on the stack, with `packsize` renamed to `size`.
 */
#include <utility>

#include "engine/script/modules/Modules.h"

extern "C" int luaopen_compat53_string(lua_State* lua);

namespace engine::detail {

int OpenStruct(lua_State* lua) {
    luaopen_compat53_string(lua);
    lua_createtable(lua, 0, 3);
    for (const auto& [name, source] : {std::pair{"pack", "pack"}, {"unpack", "unpack"}, {"size", "packsize"}}) {
        lua_getfield(lua, -2, source);
        lua_setfield(lua, -2, name);
    }
    return 1;
}

}  // namespace engine::detail
