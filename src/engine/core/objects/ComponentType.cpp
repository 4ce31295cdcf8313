/*
 * Adds component classes to the shared table and finds them by name.
 */
#include "engine/core/objects/ComponentType.h"

#include "engine/core/objects/ComponentRegistry.h"

namespace engine {

void ComponentType::Register(const ComponentType& type) {
    // An entry already there is kept, so registering the same type twice passes, and only another
    // type of that name throws.
    if (ComponentRegistry().try_emplace(type.name_, &type).first->second != &type) {
        throw std::logic_error("two component classes are named " + type.name_);
    }
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = ComponentRegistry().find(name);
    return found == ComponentRegistry().end() ? nullptr : found->second;
}

}  // namespace engine
