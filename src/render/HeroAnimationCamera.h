#pragma once

#include <unordered_map>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/cameras/Camera.h"

namespace orvane {

/// Shows a live model in the interface. In its first frame it gives the camera on or below its object a texture, which
/// the texture widget of the parent object then shows. Main thread only.
class HeroAnimationCamera final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("autoCameraPos", &HeroAnimationCamera::autoCameraPos);
    }

    /// The first camera on or below the object, unless another was set; null when there is none.
    engine::Camera* heroCamera();
    void SetHeroCamera(engine::Camera* camera) { heroCamera_ = camera; }

    /// Puts an object this far from the local position at which this component first saw it.
    void SetRoleOffsetPos(engine::SceneObject& object, float x, float y, float z);

    // How the textures of the stages that start from now on are made.
    static inline bool useLightRenderPath = false;
    static inline int depthBuffer = 24;
    static inline int antiAliasing = 2;
    static inline engine::TextureFilter filterMode = engine::TextureFilter::Trilinear;
    static inline float textureScale = 1;  ///< texture pixels for each unit of the widget

    /// The last slot given out, from 1 to 2000; 0 while none is held.
    static inline int index = 0;
    /// How many slots are held.
    static inline int stackIndex = 0;

    /// Whether the camera moves to a slot of its own along the x axis, so that no stage sees another's model.
    bool autoCameraPos = true;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void TakeSlot(engine::Camera& camera);
    void GiveTexture(engine::Camera& camera, engine::Vector2 widgetSize);

    engine::Ref<engine::Camera> heroCamera_;
    engine::Ref<engine::RenderTexture> borrowed_;
    bool isAdd_ = false;
    std::unordered_map<engine::Ref<engine::SceneObject>, engine::Vector3> rolePosDic_;
};

}  // namespace orvane
