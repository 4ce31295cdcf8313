/*
 * Two ways to get a picture into a texture: one renders a camera on demand into a fresh texture,
 * the other hands a video player's picture to the texture widget on the parent object and takes it
 * away again on destruction.
 */
#include "render/PictureCameras.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/frame/Screen.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/cameras/Camera.h"

namespace orvane {

using namespace engine;

TextureWidget* ParentTextureWidget(const Component& component) {
    const SceneObject* parent = component.Owner().Parent();
    return parent ? parent->Get<TextureWidget>() : nullptr;
}

Ref<RenderTexture> CaptrueCamera::GetTexture() {
    Camera* camera = Owner().Get<Camera>();
    if (!camera) throw std::runtime_error(Format("{0} has no camera", Owner().Path()));

    Ref<RenderTexture> picture =
        MakeAsset<RenderTexture>(TargetFormat{.width = Screen::Width(), .height = Screen::Height(), .depthBits = 16});
    camera->targetTexture = picture;
    // A render that fails comes back from `Guard` as false instead of leaving the function, so the
    // next line still detaches the texture and the camera does not go on drawing into it.
    const bool rendered = Guard([&] { camera->Render(); });
    camera->targetTexture = nullptr;
    return rendered ? picture : nullptr;
}

void ViedoPlayerCamera::OnFirstFrame() {
    if (!videoPlayer) videoPlayer = Owner().GetInChildren<VideoPlayer>();
    if (!videoPlayer) return;
    uiTex_ = ParentTextureWidget(*this);
    if (!uiTex_) return Log::Error("ViedoPlayerCamera on {0} needs a TextureWidget on its parent", Owner().Path());
    uiTex_->SetTexture(videoPlayer->Picture());
}

void ViedoPlayerCamera::OnDestroy() {
    if (uiTex_) uiTex_->SetTexture(nullptr);
}

}  // namespace orvane
