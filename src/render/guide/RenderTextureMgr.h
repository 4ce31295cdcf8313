#pragma once

#include "engine/core/objects/Component.h"
#include "engine/graphics/materials/RenderTexture.h"

namespace orvane {

/// Owns two render textures that are sized after the screen, as it is when each is made. Main thread only.
class RenderTextureMgr final : public engine::Component {
public:
    /// The one created last, while it lives.
    static RenderTextureMgr* instance() { return instance_.Get(); }

    /// Half the screen's width and height; made when missing.
    engine::Ref<engine::RenderTexture> CreateScreenBlurRT();
    /// Two thirds of them.
    engine::Ref<engine::RenderTexture> CreateScreenRT();
    void DisposeScreenBlurRT() { Dispose(screenBlurRT_); }
    void DisposeScreenRT() { Dispose(screenRT_); }
    void Clear();

    /// Frees `texture`, and puts a new one of at least one pixel in its place.
    static void CreateRT(engine::Ref<engine::RenderTexture>& texture, int width, int height, int depth = 24);

private:
    static void Dispose(engine::Ref<engine::RenderTexture>& texture);

    void OnCreate() override;
    void OnDestroy() override { Clear(); }

    static inline engine::Ref<RenderTextureMgr> instance_;
    engine::Ref<engine::RenderTexture> screenBlurRT_;
    engine::Ref<engine::RenderTexture> screenRT_;
};

}  // namespace orvane
