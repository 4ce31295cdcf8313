#pragma once

#include "render/CameraPostRender.h"

namespace orvane {

/// The base of what draws over a camera's finished picture, in the chain of `CameraPostRender`.
class PostRenderEffectBase : public engine::Component {
public:
    void AddPostRenderEffect(engine::Camera& camera, PostRenderPriority priority) {
        CameraPostRender::AddHandler(camera, *this, priority);
    }
    void DelPostRenderEffect() const { CameraPostRender::DelHandler(*this); }

    /// Draws, unless the component is disabled.
    void PostRender() {
        if (IsEnabled()) DoPostRender();
    }

protected:
    /// `engine::Drawing` draws into the camera's viewport here.
    virtual void DoPostRender() {}
};

}  // namespace orvane
