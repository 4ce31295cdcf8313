#pragma once

#include <string_view>

#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// Deep lookup and parenting of scene objects. With no object they do nothing, or answer none or 0. Main thread only.
class GameUtility {
public:
    /// The object at the path `childName` below `target`, or else below any descendant, searched depth first.
    static engine::Ref<engine::SceneObject> FindChild(engine::SceneObject* target, std::string_view childName);
    /// The component on that object.
    template <class T>
    static T* FindChild(engine::SceneObject* target, std::string_view childName) {
        const engine::Ref<engine::SceneObject> child = FindChild(target, childName);
        return child ? child->Get<T>() : nullptr;
    }

    /// Puts `child` under `target` with no offset, turn or scale, and gives all of it the target's layer.
    static void AddChildToTarget(engine::SceneObject* target, engine::SceneObject* child);
    /// Sets the layer of `target` and of every descendant.
    static void SetChildLayer(engine::SceneObject* target, int layer);

    /// The distance on the ground, whatever the heights.
    static float Distance(engine::Vector3 source, engine::Vector3 target);
    static float Distance(const engine::SceneObject* source, const engine::SceneObject* target);
};

}  // namespace orvane
