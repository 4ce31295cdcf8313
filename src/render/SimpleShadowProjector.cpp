/*
 * Keeps an object at an offset from its target and renders a camera on that object into a pooled
 * texture, which the projector's material shows as the shadow. `OnCreate` gets the components, the
 * first frame borrows the texture and wires it up, and later frames decide whether to follow and
 * render.
 */
#include "render/SimpleShadowProjector.h"

#include "engine/graphics/Drawing.h"

namespace orvane {
namespace {

using namespace engine;

constexpr Color kNoShadow{1, 1, 1, 0};
constexpr int kFramesPerRenderAtRest = 3;

}  // namespace

void SimpleShadowProjector::SetCullingMask(LayerMask mask) {
    pjCamera_->cullingMask = mask;
}

void SimpleShadowProjector::SetFieldView(float value) {
    fieldOfView_ = value;
    if (pjCamera_) pjCamera_->fieldOfView = value;
    if (projector_) projector_->fieldOfView = value;
}

void SimpleShadowProjector::SetOrthographicSize(float size) {
    orthographicSize_ = size;
    if (pjCamera_) pjCamera_->orthographicSize = size;
    if (projector_) projector_->orthographicSize = size;
}

void SimpleShadowProjector::UpdatePos() {
    if (!trfTarget) return;
    // This is the target's position without the offset, since `OnFrame` compares it with the
    // target to detect movement.
    lastPos_ = trfTarget->Position();
    Owner().SetPosition(lastPos_);
    Owner().Translate(offsetPos);
}

void SimpleShadowProjector::UpdateAngle() {
    Owner().SetEulerAngles(projectorAngle);
    // The offset runs along the object's own axes, so a new angle also means a new place.
    UpdatePos();
}

void SimpleShadowProjector::OnCreate() {
    projector_ = Owner().GetOrAdd<Projector>();
    pjCamera_ = Owner().GetOrAdd<Camera>();  // a clone has its original's
    // Disabled, so that the camera draws only when `OnFrame` calls `Render`.
    pjCamera_->SetEnabled(false);
}

void SimpleShadowProjector::OnFirstFrame() {
    Owner().KeepAcrossLevels();
    shadowRT_ =
        RenderTexture::Borrow({.width = projectorWidth, .height = projectorHeight, .color = ColorFormat::Rgba4});
    shadowRT_->filter = TextureFilter::Trilinear;
    Drawing::Fill(*shadowRT_, kNoShadow);  // the pool's last picture would show as a shadow until there is a target
    PrepareCamera();
    UpdatePos();
    if (projector_->material) projector_->material->SetTexture("_ShadowTex", shadowRT_.Get());
}

void SimpleShadowProjector::OnFrame() {
    if (!trfTarget || !shadowRT_ || !pjCamera_) return;
    const bool moved = trfTarget->Position() != lastPos_;
    if (moved) UpdatePos();
    // At rest this renders at counts 0, 3, 6 and so on. Frames with movement advance the count
    // too.
    if (moved || count_ % kFramesPerRenderAtRest == 0) pjCamera_->Render();
    ++count_;
}

void SimpleShadowProjector::OnDestroy() {
    RenderTexture::HandBack(shadowRT_);
}

void SimpleShadowProjector::PrepareCamera() {
    Camera& camera = *pjCamera_;
    camera.targetTexture = shadowRT_;
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = kNoShadow;
    // Clip planes and aspect are copied from the projector once, in the first frame; later changes
    // to them do not reach the camera.
    camera.nearClip = projector_->nearClip;
    camera.farClip = projector_->farClip;
    camera.SetAspect(projector_->aspect);
    camera.orthographic = true;
    camera.orthographicSize = orthographicSize_;
    camera.fieldOfView = fieldOfView_;
    camera.lightingPath = LightingPath::VertexLit;
}

}  // namespace orvane
