/*
 * Holds the one table of names, built on first use.
 */
#include "engine/core/objects/ComponentRegistry.h"

namespace engine {

TextMap<const ComponentType*>& ComponentRegistry() {
    static TextMap<const ComponentType*> types;
    return types;
}

}  // namespace engine
