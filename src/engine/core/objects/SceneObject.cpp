/*
 * Keeps the tree of scene objects: it makes, finds, copies, moves, switches and destroys them. An
 * object is owned by its place in the tree, from the moment Make links it under a parent or among
 * the World's roots until Release passes it to the World's list of the dead. Switching settles the
 * activity of the whole subtree before any component is refreshed. Callbacks may change the tree
 * in turn, so loops that call out run over copies of the lists, and a handle to be returned is
 * taken before the call.
 */
#include "engine/core/objects/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/objects/Layers.h"
#include "engine/core/objects/World.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace engine {
namespace {

// Searches depth first, a parent before its children. An inactive object is skipped with all that
// lies below it.
template <class Test>
SceneObject* FirstActive(const std::vector<SceneObject*>& objects, const Test& test) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (SceneObject* found = test(*object)) return found;
        if (SceneObject* found = FirstActive(object->Children(), test)) return found;
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    // Checked before anything is made, so a refusal leaves nothing behind.
    if (parent) parent->CheckCanAdopt(1);
    SceneObject& object = Make(std::move(name), parent);
    if (parent) object.layer_ = parent->layer_;
    object.Activate();
    return object;
}

// Only builds and links the object. The caller must call Activate once its fields are set, or no
// component hears of it.
SceneObject& SceneObject::Make(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));  // owned by its place in the hierarchy until `Release`
    ++World::Instance().objectCount_;
    if (parent) object->template_ = parent->template_;
    object->Link(parent);
    return *object;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    const std::vector<std::string_view> steps = Split(path.substr(fromRoot ? 1 : 0), '/');
    for (SceneObject* root : World::Roots()) {
        if (SceneObject* found = root->FindActive(steps)) return found;
    }
    if (fromRoot) return {};
    // A path without a leading slash may also start at any active object further down, but the
    // roots have been tried first.
    return FirstActive(World::Roots(), [&](SceneObject& object) { return object.FindActive(steps); });
}

// Each object along the path must be active. Children of the same name are tried in turn, since
// the first may lack the rest of the path.
SceneObject* SceneObject::FindActive(std::span<const std::string_view> steps) {
    if (!active_ || name_ != steps.front()) return nullptr;
    if (steps.size() == 1) return this;
    for (SceneObject* child : children_) {
        if (SceneObject* found = child->FindActive(steps.subspan(1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FirstActive(World::Roots(), [&](SceneObject& object) { return object.tag_ == tag ? &object : nullptr; });
}

// Unlike Find, this sees inactive objects too, and takes the first child of a name without trying
// its namesakes. Empty steps and "." stay in place; ".." above a root finds nothing.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    SceneObject* object = this;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = object->parent_;
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(object->children_, step, &SceneObject::name_);
            object = child == object->children_.end() ? nullptr : *child;
        }
        if (!object) break;
    }
    return object;
}

Ref<SceneObject> SceneObject::Clone(SceneObject* parent) {
    if (parent) parent->CheckCanAdopt(Height());
    // Listed before the copy exists: if the parent lies inside this hierarchy, a later listing
    // would include the copy, whose components have no entry in clones.
    const std::vector<SceneObject*> originals = Hierarchy(Inactive::Include);
    CloneMap clones;
    SceneObject& copy = CopyHierarchy(nullptr, clones);
    copy.name_ += "(Clone)";
    if (parent) {
        // Only now, since the parent may lie inside what was copied.
        copy.Unlink();
        copy.Link(parent);
        for (SceneObject* object : copy.Hierarchy(Inactive::Include)) object->template_ = parent->template_;
    }
    // The fields are copied in a second pass, when clones already holds a twin for each object and
    // component, so the order in the hierarchy does not matter.
    for (const SceneObject* original : originals) {
        for (Component* component : original->components_) {
            Guard([&] { component->type_->copy_(*component, static_cast<Component&>(*clones.at(component)), clones); });
        }
    }
    // Taken before activation, whose callbacks may destroy the copy; the caller then gets a handle
    // that tests false.
    Ref<SceneObject> handle = copy;
    copy.Activate();
    return handle;
}

SceneObject& SceneObject::CopyHierarchy(SceneObject* parent, CloneMap& clones) const {
    SceneObject& copy = Make(name_, parent);
    clones[this] = &copy;
    copy.tag_ = tag_;
    copy.layer_ = layer_;
    copy.activeSelf_ = activeSelf_;
    copy.position_ = position_;
    copy.rotation_ = rotation_;
    copy.scale_ = scale_;
    for (const Component* component : components_) {
        // Attach, unlike Add, does not refresh the component, so nothing runs while the copy is
        // half built.
        Component& twin = copy.Attach(*component->type_);
        twin.enabled_ = component->enabled_;
        clones[component] = &twin;
    }
    for (const SceneObject* child : children_) child->CopyHierarchy(&copy, clones);
    return copy;
}

void SceneObject::Destroy(float seconds) {
    if (IsInTemplate()) throw std::invalid_argument(Format("'{0}' belongs to a template, and goes with it", Path()));
    World::Instance().Doom(*this, seconds);
}

// Works in three steps: Finish tells the components while the tree still stands, Unlink takes the
// object from its siblings, and Release turns the handles false. A repeated call from a callback
// returns at once.
void SceneObject::DestroyNow() {
    if (destroying_) return;
    if (IsInTemplate()) throw std::invalid_argument(Format("'{0}' belongs to a template, and goes with it", Path()));
    Finish();
    Unlink();
    Release();
}

void SceneObject::Finish() {
    // Set before the first callback, so that from here on SetParent leaves the object where it is,
    // and Add and CheckCanAdopt refuse it.
    destroying_ = true;
    active_ = false;
    for (const auto components = components_; Component * component : components) component->Finish();
    for (const auto children = children_; SceneObject * child : children) {
        if (child->parent_ != this) continue;  // a callback has taken it away
        if (child->destroying_) {
            // Taken out of this list so that Release of this object does not release the child as
            // well. The outer call's own Unlink then finds it in no list, which is harmless.
            child->Unlink();  // the call that is destroying it has still to finish it
        } else {
            child->Finish();
        }
    }
}

// Handles turn false first. The lists are emptied as they are walked, so children need no Unlink,
// and the memory passes to the World's dead_ instead of being freed here.
void SceneObject::Release() {
    Retire();
    for (Component* component : std::exchange(components_, {})) component->Release();
    for (SceneObject* child : std::exchange(children_, {})) child->Release();
    parent_ = nullptr;
    World& world = World::Instance();
    --world.objectCount_;
    world.dead_.emplace_back(this);
}

void SceneObject::KeepAcrossLevels() {
    keptAcrossLevels_ = true;
}

void SceneObject::SetLayer(int layer) {
    if (MaskOf(layer) == 0) throw std::invalid_argument(Format("there is no layer {0}; they go from 0 to 31", layer));
    layer_ = layer;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

// Under an inactive parent only the object's own switch changes; its components hear nothing until
// the parent is active as well.
void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) Activate();
}

void SceneObject::Activate() {
    SceneObject* const self = this;
    Activate({&self, 1});
}

void SceneObject::Activate(std::span<SceneObject* const> objects) {
    // Every switch is settled before the first callback, so that an `OnCreate` finds its neighbours active.
    std::vector<Component*> changed;
    for (SceneObject* object : objects) object->SpreadActivity(changed);
    for (Component* component : changed) component->Refresh();
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
    // An object is active when its own switch is on and its parent is active; a root depends on
    // outsideScene_ instead.
    const bool active = activeSelf_ && !destroying_ && (parent_ ? parent_->active_ : !outsideScene_);
    // Where the result is unchanged the walk can stop, since the objects below depend only on it
    // and on their own switches.
    if (std::exchange(active_, active) == active) return;
    changed.insert(changed.end(), components_.begin(), components_.end());
    for (SceneObject* child : children_) child->SpreadActivity(changed);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // All refusals come before the first change, so a failed move leaves the tree as it was.
    if (parent == parent_ || destroying_) return;
    if (IsInTemplate() || (parent && parent->IsInTemplate())) {
        throw std::invalid_argument(Format("'{0}' cannot move into or out of a template; clone it", Path()));
    }
    // IsWithin also holds for the object itself. A loop in the tree would make Path, Root and the
    // other recursive walks endless.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Format("'{0}' cannot lie below itself", Path()));
    if (parent) parent->CheckCanAdopt(Height());

    // Must run before Unlink, while the object's world placement still follows from its old
    // parent.
    if (keep == Keep::WorldPlacement) KeepWorldPlacementUnder(parent);
    Unlink();
    Link(parent);
    // The new parent may differ in activity from the old one.
    Activate();
}

void SceneObject::KeepWorldPlacementUnder(const SceneObject* parent) {
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = WorldScale();
    if (parent) {
        position = parent->PointToLocal(position);
        // For a unit quaternion the conjugate is the inverse, so the parent's rotation times this
        // one gives the old world rotation again. Scale is divided likewise: 6 in the world under
        // a parent of 2 becomes 3.
        rotation = glm::conjugate(parent->Rotation()) * rotation;
        scale /= parent->WorldScale();
    }
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    if (IsFinite(scale)) SetLocalScale(scale);  // under a parent of no size there is no scale that would do
}

// The height is the number of levels to be added. The loop adds this object and those above it: a
// subtree of 3 levels below a root's child makes 3 + 2 = 5, which must not exceed kMaxDepth.
void SceneObject::CheckCanAdopt(int height) const {
    if (destroying_) throw std::invalid_argument(Format("'{0}' is being destroyed, and takes no children", name_));
    for (const SceneObject* above = this; above; above = above->parent_) ++height;
    if (height > kMaxDepth) throw std::length_error(Format("'{0}' lies too deep to take more children", name_));
}

int SceneObject::Height() const {
    int below = 0;
    for (const SceneObject* child : children_) below = std::max(below, child->Height());
    return below + 1;
}

// The answer depends on parent_, so Link sets that before asking, and Unlink asks before clearing
// it.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : World::Instance().roots_;
}

void SceneObject::Link(SceneObject* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    NoteMoved();
}

void SceneObject::Unlink() {
    std::vector<SceneObject*>& siblings = Siblings();
    // From the end: the newest objects are the likeliest to go.
    const auto place = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base lies one place after its element, so the step onwards makes it
    // point at the element itself.
    if (place != siblings.rend()) siblings.erase(std::next(place).base());
    parent_ = nullptr;
}

const SceneObject& SceneObject::Root() const {
    return parent_ ? parent_->Root() : *this;
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this);
    // An object that is in no list, as after Unlink, reports 0.
    return place == siblings.end() ? 0 : static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // Removed first, so the index counts the others only: in A, B, C, moving A to 1 gives B, A, C,
    // and any index from 2 up puts it last.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

std::vector<SceneObject*> SceneObject::Hierarchy(Inactive inactive) {
    std::vector<SceneObject*> found;
    CollectHierarchy(inactive, found);
    return found;
}

// Parents come before their children. The starting object is included even when it is switched
// off, and the test below reads each child's own switch, so an inactive parent further up does not
// matter.
void SceneObject::CollectHierarchy(Inactive inactive, std::vector<SceneObject*>& found) {
    found.push_back(this);
    for (SceneObject* child : children_) {
        if (inactive == Inactive::Include || child->activeSelf_) child->CollectHierarchy(inactive, found);
    }
}

Ref<Component> SceneObject::Add(const ComponentType& type) {
    if (destroying_) throw std::invalid_argument(Format("'{0}' is being destroyed, and takes no components", name_));
    Component& component = Attach(type);
    // Taken before Refresh, which may run code that destroys the component.
    Ref<Component> handle = component;
    component.Refresh();
    return handle;
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make_().release());  // owned by this list until `Release`
    component.owner_ = this;
    component.type_ = &type;
    component.serial_ = ++World::Instance().lastSerial_;
    return component;
}

bool SceneObject::Deliver(std::string_view method, const std::string& argument) {
    bool taken = false;
    for (const auto components = components_; Component * component : components) {
        // Asked anew for each component, since an earlier one may have switched off or destroyed
        // the object or its neighbours.
        if (!active_ || component->destroying_) continue;
        // Delivery goes on after a component has taken the message. One for which Guard reports
        // failure counts as having taken it.
        if (!Guard([&] { taken |= component->Receive(method, argument); })) taken = true;
    }
    return taken;
}

}  // namespace engine
