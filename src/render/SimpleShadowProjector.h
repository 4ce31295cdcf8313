#pragma once

#include <cstdint>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/Projector.h"

namespace orvane {

/// Follows one target with the projector beside it, and renders the target into the projector's "_ShadowTex", whose
/// opacity is then its shadow. A target that stands still is rendered only in every third frame. From its first frame
/// on, the object outlives level loads.
class SimpleShadowProjector final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("projectorWidth", &SimpleShadowProjector::projectorWidth);
        field("projectorHeight", &SimpleShadowProjector::projectorHeight);
        field("trfTarget", &SimpleShadowProjector::trfTarget);
        field("projectorAngle", &SimpleShadowProjector::projectorAngle);
        field("offsetPos", &SimpleShadowProjector::offsetPos);
        field("orthographicSize", &SimpleShadowProjector::OrthographicSize,
              &SimpleShadowProjector::SetOrthographicSize);
        field("fieldOfView", &SimpleShadowProjector::FieldView, &SimpleShadowProjector::SetFieldView);
    }

    /// Empty before the first frame.
    engine::Ref<engine::RenderTexture> GetShadowRT() const { return shadowRT_; }
    engine::Ref<engine::RenderTexture> GetRenderTexture() const { return shadowRT_; }

    /// The layers that cast the shadow.
    void SetCullingMask(engine::LayerMask mask);
    // These two hold for the shadow camera and the projector alike.
    float FieldView() const { return fieldOfView_; }
    void SetFieldView(float value);
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);

    /// Puts the object at `offsetPos` from the target, if there is one.
    void UpdatePos();
    /// Turns the object to `projectorAngle`, which nothing else applies, and places it anew.
    void UpdateAngle();

    // The size of the shadow texture, read in the first frame.
    int projectorWidth = 900;
    int projectorHeight = 500;
    engine::Ref<engine::SceneObject> trfTarget;
    engine::Vector3 projectorAngle{45, -140, -180};
    engine::Vector3 offsetPos{0, 0, -1};  ///< along the object's own axes

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void PrepareCamera();

    engine::Ref<engine::Camera> pjCamera_;
    engine::Ref<engine::Projector> projector_;
    engine::Ref<engine::RenderTexture> shadowRT_;
    std::uint64_t count_ = 0;
    engine::Vector3 lastPos_;
    float orthographicSize_ = 4.6F;
    float fieldOfView_ = 38;
};

}  // namespace orvane
