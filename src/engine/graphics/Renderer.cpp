/*
 * Keeps the list of running renderers, their materials and whether cameras see them. Enabling adds
 * a renderer to the list and disabling removes it, with `place_` as its index there.
 * `SettleVisibility` compares `seen_` with `visible_`, resets `seen_` for the next frame and tells
 * the handlers about differences.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/objects/SceneObject.h"

namespace engine {
namespace {

std::vector<Renderer*>& Running() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<Renderer*>& Renderer::AllRunning() {
    return Running();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    materials_ = std::move(materials);
}

Ref<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (materials_.empty()) materials_.emplace_back();
    materials_.front() = material;
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& material : materials_) MakeOwn(material);
    return materials_;
}

Ref<Material> Renderer::OwnMaterial() {
    if (!materials_.empty()) MakeOwn(materials_.front());
    return SharedMaterial();
}

void Renderer::OnEnable() {
    place_ = Running().size();
    Running().push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& running = Running();
    // Without this test, a renderer that is not in the list would remove whichever one stands at
    // its `place_`.
    if (place_ >= running.size() || running[place_] != this) return;
    // The last entry fills the gap, so removal takes constant time but changes the order. Removing
    // A from [A, B, C] leaves [C, B], and C's `place_` becomes 0.
    running[place_] = running.back();
    running[place_]->place_ = place_;
    running.pop_back();
    seen_ = false;
    SetVisible(false);
}

void Renderer::SettleVisibility() {
    // Collected first, because a handler may enable or disable renderers and so alter the list
    // being walked.
    std::vector<Renderer*> changed;
    for (Renderer* renderer : Running()) {
        if (std::exchange(renderer->seen_, false) != renderer->visible_) changed.push_back(renderer);
    }
    for (Renderer* renderer : changed) {
        // One that a handler has stopped meanwhile was already set invisible by `OnDisable`;
        // flipping it here would make it visible again.
        if (renderer->IsRunning()) renderer->SetVisible(!renderer->visible_);
    }
}

void Renderer::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible) return;
    // Not through `Notify`: a handler must also hear that its object, and so it too, has just been switched off.
    for (const std::vector<Component*> components = Owner().Components(); Component * component : components) {
        auto* handler = dynamic_cast<VisibilityHandler*>(component);
        // An earlier handler may have destroyed or disabled this component, so both are asked
        // right before the call.
        if (handler && component->IsAlive() && component->IsEnabled()) Guard([&] { handler->OnVisibility(visible); });
    }
}

void Renderer::MakeOwn(Ref<Material>& material) {
    // Copies are recognised by id, so a second call keeps them. A shared material that fills two
    // slots gets a separate copy for each.
    if (!material || std::ranges::find(ownCopies_, material.Id()) != ownCopies_.end()) return;
    // Forgets copies that no longer exist, so that the list does not grow with every material ever
    // replaced.
    std::erase_if(ownCopies_, [](ObjectId copy) { return Object::Find(copy) == nullptr; });
    material = material->Copy();
    ownCopies_.push_back(material.Id());
}

Ref<Material> OwnMaterialOf(const SceneObject& object) {
    Renderer* renderer = object.Get<Renderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

}  // namespace engine
