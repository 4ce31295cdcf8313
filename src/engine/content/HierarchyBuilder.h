#pragma once

#include <memory>
#include <vector>

#include "engine/core/objects/Data.h"
#include "engine/core/objects/SceneObject.h"

namespace engine {

/// Makes the objects that a level or a template describes, outside the scene. Unless they are handed on, they go with
/// the builder, without a callback having run. Private to the content layer.
class HierarchyBuilder {
public:
    HierarchyBuilder() = default;
    HierarchyBuilder(const HierarchyBuilder&) = delete;
    HierarchyBuilder& operator=(const HierarchyBuilder&) = delete;
    ~HierarchyBuilder();

    /// Makes the objects, and then sets their components' fields, which may refer to any of them.
    void Build(const std::vector<Data>& roots);

    /// Moves the objects into the scene, where their components are created.
    void EnterScene();
    /// Gives the one root to a template. The handle does not share the template.
    Ref<SceneObject> GiveTo(const std::shared_ptr<Asset>& owner);
    /// Destroys a hierarchy that is outside the scene.
    static void Discard(SceneObject& root);

private:
    void MakeObject(const Data& node, SceneObject* parent);
    void MakeComponent(const Data& entry, SceneObject& object);

    std::vector<SceneObject*> roots_;
    std::vector<std::pair<Component*, Data>> unread_;
};

}  // namespace engine
