#pragma once

#include "engine/core/objects/Component.h"
#include "engine/graphics/materials/RenderTexture.h"
#include "engine/graphics/video/VideoPlayer.h"
#include "engine/widgets/TextureWidget.h"

// Small components that bring a picture to the interface.

namespace orvane {

/// The texture widget on the parent of a component's object, or null.
engine::TextureWidget* ParentTextureWidget(const engine::Component& component);

/// Takes still pictures with the camera beside it.
class CaptrueCamera final : public engine::Component {
public:
    /// Renders once into a new texture of the screen's size, which is the caller's. The camera has no target texture
    /// afterwards. Throws when there is no camera; a render that fails is logged and answers none.
    engine::Ref<engine::RenderTexture> GetTexture();
};

/// From its first frame on, shows a video player's picture in the texture widget of the parent object.
class ViedoPlayerCamera final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("videoPlayer", &ViedoPlayerCamera::videoPlayer);
    }

    /// When none is set, the first on or below the object.
    engine::Ref<engine::VideoPlayer> videoPlayer;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    engine::Ref<engine::TextureWidget> uiTex_;
};

}  // namespace orvane
