#pragma once

#include <string>

#include "engine/script/binding/Conversion.h"

namespace engine {

/// The argument of a bound function that takes a destroyed object as it takes nil, where a `T*` would be an error.
template <class T>
struct OrDestroyed {
    T* object;  ///< null for both
};

namespace detail {
bool IsDestroyedObject(lua_State* lua, int index);
}

template <class T>
struct Conversion<OrDestroyed<T>> {
    static std::string Name() { return Conversion<T*>::Name(); }
    static Fit Match(lua_State* lua, int index) {
        return detail::IsDestroyedObject(lua, index) ? Fit::Good : Conversion<T*>::Match(lua, index);
    }
    static OrDestroyed<T> Read(lua_State* lua, int index) {
        return {detail::IsDestroyedObject(lua, index) ? nullptr : Conversion<T*>::Read(lua, index)};
    }
};

}  // namespace engine
