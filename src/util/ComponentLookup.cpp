/*
 * Resolves component classes from names given at run time, and finds the scene object behind an
 * engine object. One lookup throws on an unknown name, while the other answers null.
 */
#include "util/ComponentLookup.h"

#include <stdexcept>

#include "engine/core/values/Format.h"
#include "engine/script/binding/Binder.h"

namespace orvane {

using namespace engine;

const ComponentType& ComponentTypeNamed(std::string_view name) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) throw std::invalid_argument(Format("there is no component type '{0}'", name));
    return *type;
}

Component* FindComponent(const SceneObject& object, std::string_view name) {
    const ComponentType* type = ComponentType::Find(name);
    // A registered type takes precedence; bound classes are asked only when there is none.
    const BoundClass* bound = type ? nullptr : Binder::Instance().Find(name);
    for (Component* component : object.Components()) {
        // If neither lookup knew the name, no component matches.
        if (type ? type->Describes(*component) : bound && bound->Describes(*component)) return component;
    }
    return nullptr;
}

SceneObject* NodeOf(Object* object) {
    // A null object fails both casts and so gives null.
    const auto* component = dynamic_cast<Component*>(object);
    return component ? &component->Owner() : dynamic_cast<SceneObject*>(object);
}

}  // namespace orvane
