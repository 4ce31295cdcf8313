/*
 * Has the main camera draw one extra picture into a borrowed texture of 360 by 180, changing its
 * mask, target and effect just around that render. The texture is borrowed once, and each later
 * Create draws over the same one.
 */
#include "ui/components/UIBlurMBCreate.h"

#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/objects/Layers.h"
#include "render/ImageEffects.h"

namespace orvane {

using namespace engine;

void UIBlurMBCreate::Create(const std::function<void(RenderTexture*)>& callback) {
    Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("there is no main camera");
    BorrowTexture();

    const LayerMask usualMask = camera->cullingMask;
    // Content without such a layer keeps what the picture must not show on the last one.
    const LayerMask pictureMask = usualMask & ~MaskOf(LayerNamed("Phy").value_or(kLayerCount - 1));
    if (_effect) _effect->SetEnabled(true);
    camera->targetTexture = renderTexture_;
    camera->cullingMask = pictureMask;
    Guard([&] { camera->Render(); });
    // A mask that something else set during the render differs from pictureMask and is left alone.
    if (camera->cullingMask == pictureMask) camera->cullingMask = usualMask;
    if (_effect) _effect->SetEnabled(false);
    camera->targetTexture = nullptr;

    if (callback) callback(renderTexture_.Get());
}

void UIBlurMBCreate::BorrowTexture() {
    if (!renderTexture_) renderTexture_ = RenderTexture::Borrow({.width = 360, .height = 180, .depthBits = 16});
}

}  // namespace orvane
