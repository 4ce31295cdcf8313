#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/objects/Component.h"
#include "engine/core/objects/ComponentType.h"
#include "engine/core/objects/Ref.h"
#include "engine/core/objects/Transform.h"

namespace engine {

/// Whether a search of a hierarchy looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What a change of parent leaves as it was.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named node of the scene's hierarchy that carries components. Main thread only.
///
/// The engine owns it: keep a `Ref`. Plain pointers and references are good until the end of the frame, even if the
/// object is destroyed meanwhile. The objects of a template are of this class too, but lie outside the scene: they
/// are never active, are not found by `Find`, and serve only to be cloned.
class SceneObject final : public Object, public Transform {
public:
    /// Deeper hierarchies are refused, so that walking one cannot exhaust the stack.
    static constexpr int kMaxDepth = 256;

    /// A new, active object. Under a parent it has no offset, and takes the parent's layer.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    /// The first active object with this name, or at this path of names ("Panel/Title"). The path may begin anywhere
    /// in the scene, or with a leading "/" only at a root.
    static Ref<SceneObject> Find(std::string_view path);
    /// The first active object with this tag.
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    /// A copy of the object and its descendants, with their components' editor-set fields and the same local
    /// placement, named with "(Clone)" appended. Its components are created once all of it stands.
    Ref<SceneObject> Clone(SceneObject* parent = nullptr);

    /// Destroys the object and its descendants at the end of this frame, or of the first frame that is `seconds` of
    /// game time later. The objects of a template cannot be destroyed: they go with it.
    void Destroy(float seconds = 0);
    /// Destroys them inside this call.
    void DestroyNow();
    /// Lets the hierarchy that this object is in outlive level loads.
    void KeepAcrossLevels();

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    /// Throws unless the layer is from 0 to 31.
    void SetLayer(int layer);
    /// The names from the root down to this object, joined by "/".
    std::string Path() const;

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are switched on, in the scene.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    bool IsInTemplate() const { return Root().outsideScene_; }
    std::shared_ptr<Asset> Keeper() const override { return template_.lock(); }

    /// Makes the object the last child of `parent`, or a root. Throws when that would close a loop, or cross between
    /// the scene and a template.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    const SceneObject& Root() const;
    SceneObject& Root();
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Moves the object among its siblings; an index beyond either end counts as that end.
    void SetSiblingIndex(int index);
    /// The object at a relative path, active or not; "." and ".." work as in a file's path.
    Ref<SceneObject> FindChild(std::string_view path);
    /// This object and its descendants, parents first.
    std::vector<SceneObject*> Hierarchy(Inactive inactive = Inactive::Skip);

    /// Adds a component. On an active object its `OnCreate` and `OnEnable` run inside this call, and may destroy it.
    template <class T>
    Ref<T> Add() {
        return Add(ComponentType::Of<T>()).template As<T>();
    }
    Ref<Component> Add(const ComponentType& type);

    /// The first component that is a T, or null. T may also be an interface that components implement.
    template <class T>
    T* Get() const;
    template <class T>
    Ref<T> GetOrAdd();
    /// The first T on this object or below it.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip);
    /// The first T on this object or above it.
    template <class T>
    T* GetInParents() const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip);
    /// In the order added.
    const std::vector<Component*>& Components() const { return components_; }

    /// Calls `call` with each running component that implements T: the way to send an event to an object. A handler
    /// may change anything, and what it throws is logged.
    template <class T, class Call>
    void Notify(Call call);
    /// Offers a message to `Component::Receive` of each component of an active object; answers whether any took it.
    bool Deliver(std::string_view method, const std::string& argument = {});

private:
    friend class Component;
    friend class HierarchyBuilder;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    /// An object that is not active yet, whatever its switch says: `Activate` lets it begin.
    static SceneObject& Make(std::string name, SceneObject* parent);
    SceneObject& CopyHierarchy(SceneObject* parent, CloneMap& clones) const;
    Component& Attach(const ComponentType& type);
    void KeepWorldPlacementUnder(const SceneObject* parent);
    void CheckCanAdopt(int height) const;
    int Height() const;
    std::vector<SceneObject*>& Siblings() const;
    SceneObject* FindActive(std::span<const std::string_view> steps);
    void Link(SceneObject* parent);
    void Unlink();
    /// Brings the hierarchy in line with its switches, and then its components.
    static void Activate(std::span<SceneObject* const> objects);
    void Activate();
    void SpreadActivity(std::vector<Component*>& changed);
    /// The two halves of destruction, each for the whole hierarchy: the last callbacks, and the hand-over to the world.
    void Finish();
    void Release();
    void CollectHierarchy(Inactive inactive, std::vector<SceneObject*>& found);

    std::string name_;
    std::string tag_;
    std::vector<Component*> components_;
    std::weak_ptr<Asset> template_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool outsideScene_ = false;  ///< set on the root of a template, and of a level that is still being built
    bool keptAcrossLevels_ = false;
    bool destroying_ = false;
};

template <class T>
T* SceneObject::Get() const {
    for (Component* component : components_) {
        if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> SceneObject::GetOrAdd() {
    T* found = Get<T>();
    return found ? Ref<T>(found) : Add<T>();
}

template <class T>
T* SceneObject::GetInChildren(Inactive inactive) {
    if (T* found = Get<T>()) return found;
    for (SceneObject* child : Children()) {
        if (inactive == Inactive::Skip && !child->activeSelf_) continue;
        if (T* found = child->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInParents() const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
        if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> all;
    for (Component* component : components_) {
        if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(Inactive inactive) {
    std::vector<T*> all;
    for (const SceneObject* object : Hierarchy(inactive)) {
        for (T* found : object->GetAll<T>()) all.push_back(found);
    }
    return all;
}

template <class T, class Call>
void SceneObject::Notify(Call call) {
    if (!Get<T>()) return;
    for (const std::vector<Component*> components = components_; Component * component : components) {
        T* handler = dynamic_cast<T*>(component);
        if (handler && component->IsRunning()) Guard([&] { call(*handler); });
    }
}

}  // namespace engine
