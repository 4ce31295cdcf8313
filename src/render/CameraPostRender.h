#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/graphics/cameras/Camera.h"

namespace orvane {

class PostRenderEffectBase;

/// A higher one draws later, on top. Those that the framework does not use are open to the scripts' effects.
enum class PostRenderPriority {
    GrabPass,
    ScreenFlip,
    GuideSceneMaskEffect,
    GuideMaskEffect,
    ScreenColorEffectWithObj,
    ScreenColorEffect0,
    ScreenColorEffect1,
    ScreenColorEffect2,
    ScreenColorEffect3,
    ScreenSummonEffect,
    CloseUpEffect,
};

constexpr auto Members(PostRenderPriority /*priority*/) {
    using enum PostRenderPriority;
    return std::to_array<engine::EnumMember<PostRenderPriority>>({
        {"GrabPass", GrabPass},
        {"ScreenFlip", ScreenFlip},
        {"GuideSceneMaskEffect", GuideSceneMaskEffect},
        {"GuideMaskEffect", GuideMaskEffect},
        {"ScreenColorEffectWithObj", ScreenColorEffectWithObj},
        {"ScreenColorEffect0", ScreenColorEffect0},
        {"ScreenColorEffect1", ScreenColorEffect1},
        {"ScreenColorEffect2", ScreenColorEffect2},
        {"ScreenColorEffect3", ScreenColorEffect3},
        {"ScreenSummonEffect", ScreenSummonEffect},
        {"CloseUpEffect", CloseUpEffect},
    });
}

/// Lets the registered effects draw after each render of the camera beside it. There is one chain for all cameras, and
/// it is emptied when the last of these components is destroyed. Main thread only.
class CameraPostRender final : public engine::Component, public engine::AfterRenderHandler {
public:
    /// The object's component, added when missing.
    static engine::Ref<CameraPostRender> Get(engine::SceneObject& object);

    /// An effect that is registered twice draws twice.
    static void AddHandler(engine::Camera& camera, PostRenderEffectBase& effect, PostRenderPriority priority);
    /// Removes one registration: the one that would draw first.
    static void DelHandler(const PostRenderEffectBase& effect);
    /// Draws the camera's effects from the lowest priority up, and equal ones in the order added. A registration that
    /// is made meanwhile waits for the next render; one that is removed before its turn does not draw.
    static void HandlePostRender(const engine::Camera& camera);

    void OnAfterRender(engine::Camera& camera) override { HandlePostRender(camera); }

private:
    struct PostRenderHandler;

    /// In drawing order, without those whose camera or effect is gone.
    static std::vector<std::shared_ptr<PostRenderHandler>>& handlers();

    void OnCreate() override;
    void OnDestroy() override;

    static inline int instanceCount_ = 0;
};

}  // namespace orvane
