#pragma once

#include <functional>

#include "engine/core/objects/Component.h"
#include "engine/graphics/materials/RenderTexture.h"

namespace orvane {

class BlurEffect;

/// Takes a small, blurred picture of the world, for the background of a panel.
class UIBlurMBCreate final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("_effect", &UIBlurMBCreate::_effect);
    }

    /// Renders what the main camera sees, less the layer "Phy", into `Texture`, and hands that to the callback inside
    /// this call. Throws when there is no main camera.
    void Create(const std::function<void(engine::RenderTexture*)>& callback);

    /// Borrowed from the pool until the component is destroyed.
    engine::Ref<engine::RenderTexture> Texture() const { return renderTexture_; }

    /// On the main camera's object; enabled only for the picture. Without it the picture is sharp.
    engine::Ref<BlurEffect> _effect;

private:
    void OnCreate() override { BorrowTexture(); }
    void OnDestroy() override { engine::RenderTexture::HandBack(renderTexture_); }
    void BorrowTexture();

    engine::Ref<engine::RenderTexture> renderTexture_;
};

}  // namespace orvane
