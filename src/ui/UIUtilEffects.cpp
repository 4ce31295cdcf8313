#include "engine/core/Platform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/widgets/DrawCall.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/UIUtil.h"
#include "ui/components/EffectUIDepth.h"

namespace orvane {
namespace {

using namespace engine;

constexpr std::string_view kTintColor = "_TintColor";
constexpr int kQueueOutsidePanels = 100;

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
        if (each != node && HasProperty(renderer, property)) renderers.push_back(renderer);
    }
    return renderers;
}

int QueueAfter(int queue, int offset) {
    return SaturateToInt(static_cast<double>(queue) + offset);
}

}  // namespace

Ref<Material> UIUtil::MaterialToChange(Renderer& renderer) {
    return Platform::Kind() == PlatformKind::Editor ? renderer.OwnMaterial() : renderer.SharedMaterial();
}

void UIUtil::SetRoleAlpha(SceneObject* transform, float value) {
    for (Renderer* renderer : RenderersBelow(transform, Material::kMainColor)) {
        const Color color = renderer->SharedMaterial()->MainColor();
        MaterialToChange(*renderer)->SetMainColor({color.r, color.g, color.b, value});
        renderer->castShadows = renderer->receiveShadows = value > 0.5F;
    }
}

void UIUtil::SetGameObjectTintColor(SceneObject* go, Color color) {
    for (Renderer* renderer : RenderersBelow(go, kTintColor)) {
        color.a = renderer->SharedMaterial()->GetColor(kTintColor).a;
        MaterialToChange(*renderer)->SetColor(kTintColor, color);
    }
}

void UIUtil::SetShaderFloat(SceneObject* go, std::string_view key, float value) {
    if (!go) return;
    if (auto* renderer = go->Get<Renderer>(); HasProperty(renderer, key)) renderer->OwnMaterial()->SetFloat(key, value);
}

void UIUtil::SetMaterialUV(TextureWidget* texture, float x, float y) {
    if (texture) texture->SetUvRect({x, y, texture->UvRect().width, texture->UvRect().height});
}

void UIUtil::SetEffectOrder(SceneObject* go, int offset, int sortingOrder) {
    if (!go) return;
    for (Renderer* renderer : go->GetAllInChildren<Renderer>(Inactive::Include)) {
        if (const Ref<Material> material = renderer->OwnMaterial()) material->SetRenderQueue(offset);
        renderer->sortingOrder = sortingOrder;
    }
}

void UIUtil::SetEffectOrder(SceneObject* go, const Widget* widget, int offset) {
    if (const DrawCall* drawCall = widget ? widget->Batch() : nullptr) {
        SetEffectOrder(go, QueueAfter(drawCall->RenderQueue(), offset), drawCall->SortingOrder());
    } else if (const Panel* panel = widget ? widget->FindPanel() : nullptr) {
        SetEffectOrder(go, QueueAfter(panel->StartingRenderQueue(), offset), panel->sortingOrder);
    } else {
        SetEffectOrder(go, offset);
    }
}

void UIUtil::SetEffectByGo(SceneObject* go) {
    const Panel* panel = go ? go->GetInParents<Panel>() : nullptr;
    SetEffectOrder(go, panel ? QueueAfter(panel->sortingOrder, 1) : kQueueOutsidePanels);
}

void UIUtil::AddEffectAnchor(SceneObject* go, int offset) {
    if (go) EffectUIDepthAnchor::AddAnchor(*go, offset);
}

}  // namespace orvane
