#pragma once

#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/materials/Material.h"
#include "render/PostRenderEffectBase.h"

namespace engine {
class InputCamera;
}

namespace orvane {

/// Holds its object at the world depth that only the camera of `GuideMaskEffect` sees, and leaves it at depth 0.
class FocusUIObject final : public engine::Component {
private:
    void OnCreate() override { Pin(); }
    void OnFrame() override;
    void OnDestroy() override;
    void Pin();

    engine::Vector3 pos_;
};

/// The tutorial's mask for the interface: dims the picture, draws the targets again on top through a camera of its own,
/// and lets only them take input. The main UI camera must stand at world depth 0. Main thread only.
class GuideMaskEffect final : public PostRenderEffectBase {
public:
    using Targets = std::vector<engine::Ref<engine::SceneObject>>;

    /// Puts the mask on, or gives it other targets. Without `useGreyMask` nothing is dimmed. Targets that are empty or
    /// gone are skipped. Throws when there is no main UI camera.
    static void ApplyGuideMaskEffect(Targets targets, bool useGreyMask);
    /// Undoes all of it, inside this call.
    static void StopGuideMaskEffect();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { FollowInterfaceCamera(); }
    void DoPostRender() override;

    void InitEffect(Targets targets, bool useGreyMask);
    void BuildMaskCamera();
    void FollowInterfaceCamera() const;
    void FocusTargets() const;
    void ReleaseTargets() const;

    static inline engine::Ref<GuideMaskEffect> instance_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::Ref<engine::InputCamera> uiInput_;
    engine::LayerMask uiEventMask_ = 0;  ///< what `uiInput_` had before the mask
    engine::Ref<engine::Camera> maskCamera_;
    engine::Ref<engine::Material> maskMat_;
    Targets targets_;
    bool useGreyMask_ = true;
};

}  // namespace orvane
