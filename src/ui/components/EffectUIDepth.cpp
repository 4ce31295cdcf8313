/*
 * Applies render order to effects, once through UIUtil::SetEffectOrder or repeatedly through the
 * anchor. The anchor collects its widget and renderers in the first frame and then copies the
 * widget's current queue to their materials.
 */
#include "ui/components/EffectUIDepth.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/materials/Material.h"
#include "engine/widgets/drawing/DrawCall.h"
#include "ui/UIUtil.h"

namespace orvane {

using namespace engine;

void EffectUIDepth::SetEffectTop(SceneObject& object) const {
    UIUtil::SetEffectOrder(&object, renderQueue, sortingOrder);
}

void EffectUIDepthAnchor::AddAnchor(SceneObject& object, int offset) {
    // A second call changes the existing anchor's offset, which takes effect at its next update.
    object.GetOrAdd<EffectUIDepthAnchor>()->offset = offset;
}

void EffectUIDepthAnchor::OnFirstFrame() {
    parentWidget_ = Owner().GetInParents<Widget>();
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>(Inactive::Include)) renderers_.emplace_back(renderer);
}

void EffectUIDepthAnchor::OnFrame() {
    // Enabling sets the count to 30, so the first pass makes it 31 and updates at once.
    if (++frameCount_ < kPeriod) return;
    frameCount_ = 0;
    const DrawCall* drawCall = parentWidget_ ? parentWidget_->Batch() : nullptr;
    const double widgetQueue = drawCall ? drawCall->RenderQueue() : Panel::kFirstRenderQueue;
    for (const Ref<Renderer>& renderer : renderers_) {
        const Ref<Material> material = renderer ? UIUtil::MaterialToChange(*renderer) : nullptr;
        if (material) material->SetRenderQueue(SaturateToInt(widgetQueue + offset));
    }
}

}  // namespace orvane
