/*
 * Changes the materials, particle values and drawing order of a whole effect at once. The helpers
 * at the top collect renderers or other components of a hierarchy and answer an empty list for a
 * null object, which is why several methods loop without a check of their own. Material changes go
 * either through MaterialToChange, which picks the own or the shared material by platform, or
 * straight to the own one. Methods that work out an order from a widget or panel end in the
 * SetEffectOrder overload that takes a plain queue number.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Platform.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/materials/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/drawing/DrawCall.h"
#include "ui/UIUtil.h"
#include "ui/components/EffectUIDepth.h"

namespace orvane {
namespace {

using namespace engine;

constexpr std::string_view kTintColor = "_TintColor";
constexpr int kQueueOutsidePanels = 100;
constexpr float kMaxParticleScale = 5;

// False for a null renderer or one without a material, so code that got true may use the shared
// material unchecked.
bool HasProperty(const Renderer* renderer, std::string_view property) {
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    return material && material->HasProperty(property);
}

/// The renderers of the descendants, active or not, whose material has the property.
std::vector<Renderer*> RenderersBelow(SceneObject* node, std::string_view property) {
    std::vector<Renderer*> renderers;
    if (!node) return renderers;
    for (const SceneObject* each : node->Hierarchy(Inactive::Include)) {
        auto* renderer = each->Get<Renderer>();
        // The object itself is left out, so a renderer on it keeps its look when the descendants
        // change.
        if (each != node && HasProperty(renderer, property)) renderers.push_back(renderer);
    }
    return renderers;
}

/// Those of the whole hierarchy, active or not; none without an object.
template <class T>
std::vector<T*> AllIn(SceneObject* go) {
    return go ? go->GetAllInChildren<T>(Inactive::Include) : std::vector<T*>();
}

/// Answers the factor that it has used: 1 for one that is not finite.
float ScaleParticles(SceneObject& go, float wanted) {
    // A wanted 8 becomes 5, while 0.5 stays, as there is no lower limit. NaN compares false and
    // passes through std::min, so the check below still sees it.
    const float factor = std::min(wanted, kMaxParticleScale);
    if (!std::isfinite(factor)) return 1;
    for (ParticleSystem* system : AllIn<ParticleSystem>(&go)) {
        // Multiplies the current values, so calls add up: a factor of 2 used twice leaves the
        // start size four times as large.
        system->startSize *= factor;
        system->startSpeed *= factor;
        system->startRotation *= factor;
    }
    return factor;
}

// Adds in double for the same reason as ModifyUIWidgetsDepth: a large queue and offset cannot
// overflow an int on the way.
int QueueAfter(int queue, int offset) {
    return SaturateToInt(static_cast<double>(queue) + offset);
}

}  // namespace

Ref<Material> UIUtil::MaterialToChange(Renderer& renderer) {
    return Platform::Kind() == PlatformKind::Editor ? renderer.OwnMaterial() : renderer.SharedMaterial();
}

void UIUtil::SetRoleAlpha(SceneObject* transform, float value) {
    for (Renderer* renderer : RenderersBelow(transform, Material::kMainColor)) {
        // Red, green and blue are taken from each renderer's material, so that only the opacity
        // changes.
        const Color color = renderer->SharedMaterial()->MainColor();
        MaterialToChange(*renderer)->SetMainColor({color.r, color.g, color.b, value});
        renderer->castShadows = renderer->receiveShadows = value > 0.5F;
    }
}

void UIUtil::SetGameObjectTintColor(SceneObject* go, Color color) {
    for (Renderer* renderer : RenderersBelow(go, kTintColor)) {
        // The parameter is a copy that is reused in each pass: its alpha is replaced by that of
        // the current material, so differing opacities survive.
        color.a = renderer->SharedMaterial()->GetColor(kTintColor).a;
        MaterialToChange(*renderer)->SetColor(kTintColor, color);
    }
}

void UIUtil::SetShaderFloat(SceneObject* go, std::string_view key, float value) {
    if (!go) return;
    const std::vector<SkinnedMeshRenderer*> skins = go->GetAllInChildren<SkinnedMeshRenderer>();
    for (SkinnedMeshRenderer* skin : skins) {
        for (const Ref<Material>& material : skin->OwnMaterials()) {
            if (material && material->HasProperty(key)) material->SetFloat(key, value);
        }
    }
    auto* renderer = go->Get<Renderer>();
    // One skinned mesh is enough to rule this out, even if none of its materials has the property.
    if (skins.empty() && HasProperty(renderer, key)) renderer->OwnMaterial()->SetFloat(key, value);
}

void UIUtil::SetMaterialUV(TextureWidget* texture, float x, float y) {
    if (texture) texture->SetUvRect({x, y, texture->UvRect().width, texture->UvRect().height});
}

float UIUtil::GetParticleSystemLength(SceneObject* transform) {
    constexpr float kEndless = -1;
    if (!transform || transform->GetInChildren<Animator>()) return kEndless;
    // Starting from -1 makes a hierarchy without an emitting system answer -1 with no extra test.
    float longest = kEndless;
    for (const ParticleSystem* system : transform->GetAllInChildren<ParticleSystem>()) {
        if (!system->emitting) continue;
        // One looping system decides the answer, whatever lengths were found before it.
        if (system->loop) return kEndless;
        const float life = system->startLifetime;
        longest = std::max(longest,
                           system->startDelay + (system->emissionRate <= 0 ? life : std::max(system->duration, life)));
    }
    return longest;
}

void UIUtil::ScaleParticleSystem(SceneObject* go) {
    // The x axis stands for all three, so an unevenly scaled object is measured by its width.
    if (go) ScaleParticles(*go, go->WorldScale().x);
}

void UIUtil::ScaleParticleSystem(SceneObject* go, float scale) {
    // With a local x of 2, a scale of 3 gives the factor 1.5 and the object ends at 3. A scale of
    // 20 would need 10, is held to 5, and the object ends at 10. The y and z axes keep their
    // proportion to x.
    if (go) go->SetLocalScale(go->LocalScale() * ScaleParticles(*go, scale / go->LocalScale().x));
}

void UIUtil::PlayParticleSystem(SceneObject* go) {
    for (ParticleSystem* system : AllIn<ParticleSystem>(go)) system->Play();
    // Sets the speed to 1 whatever it was before, so a resume after a pause does not bring back a
    // different speed.
    for (Animator* animator : AllIn<Animator>(go)) animator->SetSpeed(1);
}

void UIUtil::PauseParticleSystem(SceneObject* go) {
    for (ParticleSystem* system : AllIn<ParticleSystem>(go)) system->Pause();
    for (Animator* animator : AllIn<Animator>(go)) animator->SetSpeed(0);
}

void UIUtil::StopParticleSystem(SceneObject* go) {
    // Animators are not touched here, unlike in the play and pause methods.
    for (ParticleSystem* system : AllIn<ParticleSystem>(go)) system->Rewind();
}

void UIUtil::SetEffectColor(ParticleSystem* effect, Color c) {
    if (effect) effect->startColor = c;
}

void UIUtil::SetEffectSize(ParticleSystem* effect, float c) {
    if (effect) effect->startSize = c;
}

void UIUtil::SetEffectSpeed(ParticleSystem* effect, float c) {
    if (effect) effect->startSpeed = c;
}

void UIUtil::SetEffectRotation(ParticleSystem* effect, float c) {
    if (effect) effect->startRotation = c;
}

void UIUtil::SetEffectOrder(SceneObject* go, int offset, int sortingOrder) {
    for (Renderer* renderer : AllIn<Renderer>(go)) {
        // The own material is used so that other objects sharing the material keep their queue.
        // The sorting order belongs to the renderer and is set even when there is no material.
        if (const Ref<Material> material = renderer->OwnMaterial()) material->SetRenderQueue(offset);
        renderer->sortingOrder = sortingOrder;
    }
}

void UIUtil::SetEffectOrder(SceneObject* go, const Widget* widget, int offset) {
    // The draw call comes first because it has the widget's actual queue: with 3005 and an offset
    // of 1 the effect gets 3006.
    if (const DrawCall* drawCall = widget ? widget->Batch() : nullptr) {
        SetEffectOrder(go, QueueAfter(drawCall->RenderQueue(), offset), drawCall->SortingOrder());
    } else if (const Panel* panel = widget ? widget->FindPanel() : nullptr) {
        SetEffectOrder(go, QueueAfter(panel->StartingRenderQueue(), offset), panel->sortingOrder);
    } else {
        // With neither draw call nor panel, the offset itself becomes the render queue, with
        // sorting order 0.
        SetEffectOrder(go, offset);
    }
}

void UIUtil::SetEffectByGo(SceneObject* go) {
    const Panel* panel = go ? go->GetInParents<Panel>() : nullptr;
    // A panel with sorting order 4 gives the queue 5. The effect's own sorting order becomes 0 in
    // both cases.
    SetEffectOrder(go, panel ? QueueAfter(panel->sortingOrder, 1) : kQueueOutsidePanels);
}

void UIUtil::AddEffectAnchor(SceneObject* go, int offset) {
    if (go) EffectUIDepthAnchor::AddAnchor(*go, offset);
}

}  // namespace orvane
