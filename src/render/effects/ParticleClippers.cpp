/*
 * Finds the panel once, then repeatedly computes its clip rectangle and writes it into the
 * materials below, so that moved panels and newly added effects are picked up by a later run.
 * Prepare lets a subclass change the material before the area is set.
 */
#include "render/effects/ParticleClippers.h"

#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/WidgetRoot.h"

namespace orvane {

using engine::Log;
using engine::Vector2;
using engine::Vector4;

void ParticleClipper::Clip() {
    // Clip is public and may be called before the first frame, or after it found no fitting panel.
    if (!targetPanel_) return;
    const Vector4 area = Area();
    for (engine::Renderer* renderer : Owner().GetAllInChildren<engine::Renderer>()) {
        if (!dynamic_cast<engine::MeshRenderer*>(renderer) && !dynamic_cast<engine::ParticleSystem*>(renderer))
            continue;
        const engine::Ref<engine::Material> material = renderer->OwnMaterial();
        if (!material) continue;
        Prepare(*material);
        material->SetVector("_Area", area);
    }
}

void ParticleClipper::OnFirstFrame() {
    engine::Panel* panel = Owner().Get<engine::Panel>();
    if (!panel) return Log::Error("Cann't find the right UIPanel");
    if (panel->clipping != engine::Clipping::Soft) return Log::Error("Don't need to clip");
    targetPanel_ = panel;
    Clip();
    CallRepeatedly(ClipInterval, ClipInterval, [this] { Clip(); });
}

// With the panel at (100, 50) from the root, scale 2 and a region centred on (10, 0) of size 40 by
// 20, the result is (80, 30, 160, 70).
Vector4 ParticleClipper::Area() const {
    const engine::WidgetRoot* root = targetPanel_->FindRoot();
    const Vector2 place = Owner().Position() - (root ? root->Owner().Position() : engine::Vector3());
    const float scale = Owner().WorldScale().x;
    const Vector4 region = targetPanel_->FinalClipRegion();
    const Vector2 center = region;
    const Vector2 half(region.z / 2, region.w / 2);
    return {place + (center - half) * scale, place + (center + half) * scale};
}

void ParticleSystemClipperAdd::Prepare(engine::Material& material) {
    if (material.shader && material.shader->FullName() == ShaderName) return;
    // While the lookup yields nothing, `shader_` stays empty and the next run tries again.
    if (!shader_) shader_ = Resourcer::GetShader("Particles Additive Clip");
    if (shader_) material.shader = shader_;
}

}  // namespace orvane
