/*
 * Renders a model through a camera into a borrowed texture and shows that in the parent's widget.
 * OnFirstFrame takes a slot, makes sure that the camera has a texture and hands it to the widget;
 * OnDestroy gives back what was taken. The slot counters are static, so all instances share them.
 */
#include "render/HeroAnimationCamera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "render/PictureCameras.h"

namespace orvane {
namespace {

using namespace engine;

constexpr int kSlotCount = 2000;
// Slots are about 11.38 units apart, which puts slot 2000 near x = 22756.
constexpr float kSlotWidth = 4096.0F / 360;

}  // namespace

Camera* HeroAnimationCamera::heroCamera() {
    if (!heroCamera_) heroCamera_ = Owner().GetInChildren<Camera>();
    return heroCamera_.Get();
}

void HeroAnimationCamera::SetRoleOffsetPos(SceneObject& object, float x, float y, float z) {
    std::erase_if(rolePosDic_, [](const auto& seen) { return !seen.first; });
    // An existing entry is left as it is, so repeated calls do not add up: from x = 10, an offset
    // of 5 given twice ends at 15, not 20.
    const Vector3 firstSeen = rolePosDic_.try_emplace(object, object.LocalPosition()).first->second;
    object.SetLocalPosition(firstSeen + Vector3(x, y, z));
}

void HeroAnimationCamera::OnFirstFrame() {
    TextureWidget* widget = ParentTextureWidget(*this);
    Camera* camera = heroCamera();
    if (!widget || !camera) {
        return Log::Error("HeroAnimationCamera on {0} needs a camera, and a TextureWidget on its parent",
                          Owner().Path());
    }
    if (autoCameraPos) TakeSlot(*camera);
    // A camera that already has a texture keeps it; borrowed_ then stays empty, and OnDestroy
    // leaves that camera's target and enabled state alone.
    if (!camera->targetTexture) GiveTexture(*camera, widget->Size());
    widget->SetTexture(camera->targetTexture);
}

void HeroAnimationCamera::OnDestroy() {
    if (isAdd_) {
        // The subtraction is done in double, so even the lowest int cannot overflow before it is
        // saturated.
        stackIndex = SaturateToInt(stackIndex - 1.0);  // the scripts may have set it to anything
        if (stackIndex == 0) index = 0;
    }
    if (borrowed_ && heroCamera_ && heroCamera_->targetTexture == borrowed_) {
        // A camera that lives on must draw neither into the texture's next use nor over the screen.
        heroCamera_->targetTexture = nullptr;
        heroCamera_->SetEnabled(false);
    }
    RenderTexture::HandBack(borrowed_);
    if (TextureWidget* widget = ParentTextureWidget(*this)) widget->SetTexture(nullptr);
}

void HeroAnimationCamera::TakeSlot(Camera& camera) {
    isAdd_ = true;
    // Gives 1 after 0, 2000 after 1999, and 1 again after 2000.
    index = index % kSlotCount + 1;
    stackIndex = SaturateToInt(stackIndex + 1.0);
    camera.Owner().SetPosition(kRight * (static_cast<float>(index) * kSlotWidth));
}

void HeroAnimationCamera::GiveTexture(Camera& camera, Vector2 widgetSize) {
    // The lower bound of 1 keeps a widget with no size from asking for an empty texture.
    const auto side = [](float units) { return std::clamp(SaturateToInt(textureScale * units), 1, Image::kMaxSide); };
    borrowed_ = RenderTexture::Borrow(
        {.width = side(widgetSize.x), .height = side(widgetSize.y), .depthBits = depthBuffer, .samples = antiAliasing});
    borrowed_->filter = filterMode;
    camera.clearMode = ClearMode::SolidColor;
    camera.targetTexture = borrowed_;
    camera.viewport = {0, 0, 1, 1};
    if (useLightRenderPath) camera.lightingPath = LightingPath::Deferred;
}

}  // namespace orvane
