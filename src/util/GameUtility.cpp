/*
 * Searches and rearranges the scene tree by recursion over children, and measures distances on the
 * x-z plane.
 */
#include "util/GameUtility.h"

namespace orvane {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

Ref<SceneObject> GameUtility::FindChild(SceneObject* target, std::string_view childName) {
    if (!target) return {};
    // The direct path is tried before going deeper, so a match right below `target` wins over one
    // further down.
    if (Ref<SceneObject> found = target->FindChild(childName)) return found;
    for (SceneObject* child : target->Children()) {
        if (Ref<SceneObject> found = FindChild(child, childName)) return found;
    }
    return {};
}

void GameUtility::AddChildToTarget(SceneObject* target, SceneObject* child) {
    if (!target || !child) return;
    child->SetParent(target, engine::Keep::LocalPlacement);
    // Placement is reset after the new parent is set, so these values are relative to `target`.
    child->SetLocalScale(Vector3(1));
    child->SetLocalPosition({});
    child->SetLocalRotation({});
    SetChildLayer(child, target->Layer());
}

void GameUtility::SetChildLayer(SceneObject* target, int layer) {
    if (!target) return;
    for (SceneObject* child : target->Children()) SetChildLayer(child, layer);
    target->SetLayer(layer);
}

float GameUtility::Distance(Vector3 source, Vector3 target) {
    // Leaves out y: from (0, 5, 0) to (3, 9, 4) is 5.
    return glm::distance(Vector2(source.x, source.z), Vector2(target.x, target.z));
}

float GameUtility::Distance(const SceneObject* source, const SceneObject* target) {
    // A missing object gives 0, the same as two objects at one spot.
    return source && target ? Distance(source->Position(), target->Position()) : 0;
}

}  // namespace orvane
