#pragma once

#include <lua.hpp>

// The native modules that the engine adapts for the scripts. Each function pushes its module's table.

namespace engine::detail {

/// `struct.pack(format, ...)`, `struct.unpack(format, bytes, position)` and `struct.size(format)`, with the formats of
/// Lua 5.3's `string.pack`.
int OpenStruct(lua_State* lua);

/// `pb.load(descriptorSet)`, `pb.encode(type, table)` and `pb.decode(type, bytes)`. A repeated field is a sequence, a
/// map a table, an enumeration a number (or, to encode, its name). A decoded message lacks the fields that can tell
/// they were not sent and have no declared default. Bad input raises an error that names the type or field.
int OpenProtobuf(lua_State* lua);

}  // namespace engine::detail
