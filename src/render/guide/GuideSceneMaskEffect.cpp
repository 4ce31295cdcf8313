/*
 * Darkens the world around one object by way of a texture. After a camera has rendered,
 * `OnAfterRender` draws the world camera's view into that texture in two passes, first everything
 * but the target and then the target; `DoPostRender` lays the result over the main UI camera's
 * picture. The target is told apart by its layer alone, which also limits pointer events to it.
 * Since a stopped mask and its successor can overlap, the saved event masks are counted per camera
 * outside the mask objects.
 */
#include "render/guide/GuideSceneMaskEffect.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "engine/graphics/Drawing.h"
#include "engine/widgets/input/InputCamera.h"
#include "render/guide/RenderTextureMgr.h"
#include "ui/UIUtil.h"
#include "util/Util.h"

namespace orvane {
namespace {

using namespace engine;

constexpr std::string_view kDepthShader = "Shader/DepthOnly";
constexpr std::string_view kCutoutShader = "Shader/MaskWithCutoutTex";
constexpr Color kDarkness{0, 0, 0, 0.8F};

Camera* InterfaceCamera() {
    const InputCamera* input = UIUtil::GetMainUICamera();
    return input ? input->FindCamera() : nullptr;
}

// Runs before the component is added, so a failed apply leaves neither a half-built mask nor a set
// `instance_`, and `OnCreate` can use the cameras and shaders unchecked.
void CheckNeeds() {
    const auto need = [](bool present, std::string_view what) {
        if (!present) throw std::runtime_error(Format("the scene mask needs {0}", what));
    };
    need(Camera::Main(), "a main camera");
    need(InterfaceCamera(), "a main UI camera");
    need(RenderTextureMgr::instance(), "a RenderTextureMgr in the scene");
    for (const std::string_view shader : {kDepthShader, kCutoutShader}) {
        need(Resourcer::GetShader(shader).Get(), Format("the shader \"{0}\" in the shader store", shader));
    }
}

/// The masks that live on one camera, and the event mask it had before the first of them. Kept apart from the masks,
/// since one that is stopped lives on until the end of the frame beside the next, and they go in the order stopped.
struct MaskedCamera {
    int masks = 0;
    LayerMask eventMaskBefore = kAllLayers;
};

std::unordered_map<Ref<Camera>, MaskedCamera>& MaskedCameras() {
    static std::unordered_map<Ref<Camera>, MaskedCamera> cameras;
    return cameras;
}

// Only the first mask saves the camera's own value. If a second comes before the first has gone,
// the count is 2; the first removal lowers it to 1 and changes nothing, and the last one restores
// the saved value.
void MaskEvents(const Ref<Camera>& camera, LayerMask layers) {
    MaskedCamera& masked = MaskedCameras()[camera];
    if (masked.masks++ == 0) masked.eventMaskBefore = camera->eventMask;
    camera->eventMask = layers;
}

void UnmaskEvents(const Ref<Camera>& camera) {
    const auto masked = MaskedCameras().find(camera);
    if (masked == MaskedCameras().end() || --masked->second.masks > 0) return;
    // A camera that is gone gets nothing back, but its entry is still erased.
    if (camera) camera->eventMask = masked->second.eventMaskBefore;
    MaskedCameras().erase(masked);
}

}  // namespace

void GuideSceneMaskEffect::ApplyGuideSceneMaskEffect(SceneObject* target, bool useGreyMask) {
    if (!instance_) {
        CheckNeeds();
        instance_ = Camera::Main()->Owner().Add<GuideSceneMaskEffect>();
    }
    instance_->InitEffect(target, useGreyMask);
}

void GuideSceneMaskEffect::StopGuideSceneMaskEffect() {
    // The component lives on until the frame ends, but `instance_` is empty at once, so an apply
    // in the same frame creates a new mask.
    if (const Ref<GuideSceneMaskEffect> mask = std::exchange(instance_, nullptr)) mask->Destroy();
}

void GuideSceneMaskEffect::InitEffect(SceneObject* target, bool grey) {
    targetObj_ = target;
    useGreyMask = grey;
    Util::RecursiveSetLayer(target, DISPLAY_LAYER);
    Log::Plain("{0}", target ? target->Name() : "Null");
}

void GuideSceneMaskEffect::OnCreate() {
    depthOnly_ = Resourcer::GetShader(kDepthShader);
    // Chosen once for the life of the mask: a later `GuideMainCamera::SetCurrent` affects only
    // masks created after it.
    cacheCamera_ = GuideMainCamera::current();
    MaskEvents(cacheCamera_, MaskOf(DISPLAY_LAYER));
    cacheCamera_->cullingMask |= MaskOf(DISPLAY_LAYER);
    copyCamera_ = SceneObject::Create("xx", cacheCamera_->Owner().Parent())->Add<Camera>();
    // Disabled, as it must draw only on request, inside `OnAfterRender`.
    copyCamera_->SetEnabled(false);
    cutoutMaskMat_ = MakeAsset<Material>(Resourcer::GetShader(kCutoutShader));
}

void GuideSceneMaskEffect::OnEnable() {
    if (Camera* camera = InterfaceCamera()) AddPostRenderEffect(*camera, PostRenderPriority::GuideSceneMaskEffect);
}

void GuideSceneMaskEffect::OnDestroy() {
    cutoutMaskMat_ = nullptr;
    if (copyCamera_) copyCamera_->Owner().Destroy();
    Util::RecursiveSetLayer(targetObj_.Get(), 0);
    // A mask that was applied in the frame of the stop may have the same target.
    if (instance_ && instance_.Get() != this) Util::RecursiveSetLayer(instance_->targetObj_.Get(), DISPLAY_LAYER);
    UnmaskEvents(cacheCamera_);
}

// Reuses one copy camera for both passes, so the order of the settings matters. The copy comes
// first because it would undo the overrides, and the target's pass comes second because it builds
// on what the world's pass left in the texture.
void GuideSceneMaskEffect::OnAfterRender(Camera& /*camera*/) {
    RenderTextureMgr* textures = RenderTextureMgr::instance();
    if (!textures || !cacheCamera_ || !copyCamera_ || !depthOnly_ || !cutoutMaskMat_) return;
    const Ref<RenderTexture> texture = textures->CreateScreenBlurRT();
    cutoutMaskMat_->SetMainTexture(texture.Get());

    Camera& copy = *copyCamera_;
    copy.CopyFrom(*cacheCamera_);
    // The texture is stretched over the viewport, so all of it must hold that view, also when the picture is boxed.
    copy.SetAspect(cacheCamera_->Aspect());
    copy.viewport = {0, 0, 1, 1};
    copy.targetTexture = texture;
    // The copied mask includes this layer, since `OnCreate` added it to the world camera; without
    // the removal the target would be drawn as part of the world.
    copy.cullingMask &= ~MaskOf(DISPLAY_LAYER);
    copy.clearMode = ClearMode::SolidColor;
    copy.backgroundColor = kDarkness;
    copy.RenderWithShader(*depthOnly_, "RenderType");

    copy.cullingMask = MaskOf(DISPLAY_LAYER);
    // Clearing here would wipe the first pass, with the depth that lets nearer objects hide the
    // target.
    copy.clearMode = ClearMode::Nothing;
    copy.Render();
}

void GuideSceneMaskEffect::DoPostRender() {
    // Until the first `OnAfterRender` has set a texture there is nothing to lay over the picture.
    if (cutoutMaskMat_ && cutoutMaskMat_->MainTexture()) Drawing::ScreenQuad(*cutoutMaskMat_);
}

}  // namespace orvane
