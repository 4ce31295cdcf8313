#pragma once

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/materials/Material.h"
#include "render/PostRenderEffectBase.h"

namespace orvane {

/// Names the world camera whose view the scene mask copies.
class GuideMainCamera {
public:
    /// The main camera, unless another that still lives has been set.
    static engine::Camera* current() { return current_ ? current_.Get() : engine::Camera::Main(); }
    static void SetCurrent(engine::Camera* camera) { current_ = camera; }

private:
    static inline engine::Ref<engine::Camera> current_;
};

/// The tutorial's mask for the world: darkens the whole picture but for one object, as far as that is not hidden by
/// others. It needs a `RenderTextureMgr`, and the shaders "Shader/DepthOnly" and "Shader/MaskWithCutoutTex" in the
/// shader store. Main thread only.
///
/// While it is on, the world camera takes pointer events from `DISPLAY_LAYER` alone, so that only the target can be
/// tapped. Once no mask is left, the camera has the event mask back that it had just before the first of them came,
/// however applies and stops followed each other: a mask stopped in a frame lives until that frame's end, beside one
/// applied after the stop. Tutorials rely on what it leaves behind: the world camera goes on seeing `DISPLAY_LAYER`,
/// and a target that was replaced stays on that layer.
class GuideSceneMaskEffect final : public PostRenderEffectBase, public engine::AfterRenderHandler {
public:
    /// The layer of the target while the mask is on.
    static constexpr int DISPLAY_LAYER = 22;

    /// Puts the mask on, or gives it another target. Throws when a camera, a shader or the texture's owner is missing.
    static void ApplyGuideSceneMaskEffect(engine::SceneObject* target, bool useGreyMask);
    /// At the end of the frame the mask goes, and its target is put on layer 0.
    static void StopGuideSceneMaskEffect();

    /// Kept for the scripts; the mask darkens whatever it says.
    bool useGreyMask = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { DelPostRenderEffect(); }
    void OnDestroy() override;
    void OnAfterRender(engine::Camera& camera) override;
    void DoPostRender() override;

    void InitEffect(engine::SceneObject* target, bool grey);

    static inline engine::Ref<GuideSceneMaskEffect> instance_;
    engine::Ref<engine::Camera> cacheCamera_;
    engine::Ref<engine::Camera> copyCamera_;
    engine::Ref<engine::Shader> depthOnly_;
    engine::Ref<engine::Material> cutoutMaskMat_;
    engine::Ref<engine::SceneObject> targetObj_;
};

}  // namespace orvane
