/*
 * Maps component names to their types in a table made on first use, so registering works even
 * during static initialisation.
 */
#include "engine/core/ComponentType.h"

#include "engine/core/Text.h"

namespace engine {
namespace {

TextMap<const ComponentType*>& Registered() {
    static TextMap<const ComponentType*> types;
    return types;
}

}  // namespace

void ComponentType::Register(const ComponentType& type) {
    // An existing entry is left alone: registering the same type again passes, another under its
    // name throws.
    if (Registered().try_emplace(type.name_, &type).first->second != &type) {
        throw std::logic_error("two component classes are named " + type.name_);
    }
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : found->second;
}

}  // namespace engine
