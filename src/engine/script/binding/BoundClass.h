#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/script/ScriptValue.h"

// What the binder has been told, as data: machines are filled from it, and tools can describe it.

namespace engine {

struct Parameter {
    std::string (*name)();  ///< of the type: "integer", "SceneObject?", "string[]", or "..." for all that remain
    Fit (*match)(lua_State* lua, int index);
};

/// What all bound functions of one C++ type share, their code included.
struct Signature {
    /// Reads the arguments, calls `target` and pushes its results; answers how many.
    int (*invoke)(lua_State* lua, const void* target);
    const Parameter* parameters;  ///< a method's first is its object
    int parameterCount;
    bool variadic;
    std::string (*result)();  ///< empty for none

    std::span<const Parameter> Parameters() const { return {parameters, parameters + parameterCount}; }
};

/// A pointer to a function, a member or a variable, with the means to use it.
struct Overload {
    Overload(const Signature& signature, const void* pointer, std::size_t size);

    const Signature* signature;
    alignas(void*) std::byte target[2 * sizeof(void*)] = {};
    /// What calls the function directly when it was known as the binding was compiled; null otherwise.
    lua_CFunction call = nullptr;
};

struct BoundMember {
    enum class Kind { Constructor, Method, Static, Property, StaticProperty, Constant, Enumerator };

    const BoundClass* owner;
    std::string name;
    Kind kind;
    std::vector<Overload> overloads;  ///< of a property, its getter alone
    std::optional<Overload> setter;
    ScriptValue value;                     ///< of a constant or an enumerator
    std::string (*valueType)() = nullptr;  ///< the name of the value's C++ type, as a parameter's is named
};

struct BoundClass {
    struct Base {
        const detail::NativeType* type;
        void* (*cast)(void* derived);
    };
    /// How the instances of a value class are kept inside their Lua values.
    struct Storage {
        std::size_t size;
        void (*copy)(void* to, const void* from);
        void (*destroy)(void* value);  ///< null when there is nothing to do
    };

    /// Whether the object is of this class, or of one derived from it.
    bool Describes(Object& object) const { return type && type->fromObject && type->fromObject(object); }

    std::string name;
    const detail::NativeType* type = nullptr;  ///< null for a table of static members
    std::vector<Base> bases;
    std::optional<Storage> storage;
    /// The memory that an instance holds, for a class whose instances may hold much; null for the others. Lua's
    /// collector does not see it, so a new box counts it as pressure on the collector.
    std::size_t (*held)(const void* instance) = nullptr;
    std::deque<BoundMember> members;  ///< its own, without the inherited ones
};

}  // namespace engine
