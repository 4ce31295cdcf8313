/*
 * Gives an object a new child, either empty or cloned from another object and then reset to fit
 * its parent.
 */
#include "engine/widgets/AddChild.h"

namespace engine {

Ref<SceneObject> AddChild(SceneObject& parent) {
    return SceneObject::Create("Child", &parent);
}

Ref<SceneObject> AddChild(SceneObject& parent, SceneObject& original) {
    Ref<SceneObject> child = original.Clone(&parent);
    if (!child) return child;
    child->SetName(original.Name());
    child->SetLocalPosition({});
    child->SetLocalRotation({});
    child->SetLocalScale(Vector3(1));
    // Inactive descendants are included, or they would turn up on the original's layer once
    // activated.
    for (SceneObject* object : child->Hierarchy(Inactive::Include)) object->SetLayer(parent.Layer());
    return child;
}

}  // namespace engine
