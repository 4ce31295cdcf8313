/*
 * Builds objects and their components from parsed data, and keeps them outside the scene until
 * they are handed on. Build makes all objects and attaches all components first, and only then
 * reads the components' fields, so that the whole hierarchy stands when a field looks something up
 * in it. The roots leave through EnterScene or GiveTo; those still held when the builder goes are
 * discarded.
 */
#include "engine/content/HierarchyBuilder.h"

#include <utility>

#include "engine/core/objects/Layers.h"
#include "engine/core/values/Format.h"

namespace engine {
namespace {

int ReadLayer(const Data& value) {
    // A layer is given by name or by number. An unknown name becomes -1 and goes through the same
    // check as a number.
    const int layer = value.IsText() ? LayerNamed(value.As<std::string>()).value_or(-1) : value.As<int>();
    if (MaskOf(layer) == 0) value.Fail("there is no such layer");
    return layer;
}

}  // namespace

HierarchyBuilder::~HierarchyBuilder() {
    // Roots that were handed on have left the list, so this meets only those of a build that
    // failed or was not used.
    for (SceneObject* root : roots_) Discard(*root);
}

void HierarchyBuilder::Build(const std::vector<Data>& roots) {
    for (const Data& root : roots) MakeObject(root, nullptr);
    // Taken out of the member, so that another Build does not read the same fields again.
    for (const auto& [component, entry] : std::exchange(unread_, {})) {
        try {
            component->Type().ReadFields(*component, entry.SeenFrom(component->Owner(), roots_));
        } catch (const ContentError&) {
            // Passes unchanged, while any other exception is reported through the entry, which
            // adds what the data knows of its place.
            throw;
        } catch (const std::exception& refusal) {  // of a setter
            entry.Fail(refusal.what());
        }
    }
}

void HierarchyBuilder::MakeObject(const Data& node, SceneObject* parent) {
    node.Allow({"name", "position", "rotation", "scale", "layer", "tag", "active", "components", "children"});
    SceneObject& object = SceneObject::Make(node.At("name").As<std::string>(), parent);
    if (!parent) {
        // Only a root is unlinked and marked; children hang from their parent and stay out of the
        // scene with it.
        object.Unlink();
        object.outsideScene_ = true;
        // Listed before the rest of the node is read, so that the destructor finds the object if a
        // later value throws.
        roots_.push_back(&object);
    }
    object.SetLocalPosition(node.Get("position", Vector3()));
    object.SetLocalRotation(node.Get("rotation", Quaternion()));
    object.SetLocalScale(node.Get("scale", Vector3(1)));
    object.SetTag(node.Get<std::string>("tag", ""));
    object.activeSelf_ = node.Get("active", true);
    const std::optional<Data> layer = node.Find("layer");
    // A node without a layer takes its parent's, or 0 at a root. The parent's is already set,
    // since children are made last.
    object.SetLayer(layer ? ReadLayer(*layer) : parent ? parent->Layer() : 0);

    if (const std::optional<Data> components = node.Find("components")) {
        for (const Data& entry : components->Items()) MakeComponent(entry, object);
    }
    if (const std::optional<Data> children = node.Find("children")) {
        for (const Data& child : children->Items()) MakeObject(child, &object);
    }
}

void HierarchyBuilder::MakeComponent(const Data& entry, SceneObject& object) {
    const auto name = entry.At("type").As<std::string>();
    const ComponentType* type = ComponentType::Find(name);
    if (!type) entry.Fail(Format("unknown component type \"{0}\"", name));
    Component& component = object.Attach(*type);
    component.SetEnabled(entry.Get("enabled", true));
    unread_.emplace_back(&component, entry);
}

void HierarchyBuilder::EnterScene() {
    // Emptied before the objects enter the scene, so that the destructor cannot discard them
    // afterwards, even if activation throws.
    const std::vector<SceneObject*> roots = std::exchange(roots_, {});
    for (SceneObject* root : roots) {
        root->outsideScene_ = false;
        root->Link(nullptr);
    }
    // Every root is linked before the first is activated, so that code run by activation finds
    // them all in the scene.
    SceneObject::Activate(roots);
}

Ref<SceneObject> HierarchyBuilder::GiveTo(const std::shared_ptr<Asset>& owner) {
    // Needs a build with exactly one root: only the first is returned, and the list is empty
    // afterwards. The root stays marked as outside the scene.
    Ref<SceneObject> root = std::exchange(roots_, {}).front();
    // Inactive objects are included, so that the whole tree points to its owner.
    for (SceneObject* object : root->Hierarchy(Inactive::Include)) object->template_ = owner;
    return root;
}

void HierarchyBuilder::Discard(SceneObject& root) {
    root.Finish();
    root.Release();
}

}  // namespace engine
