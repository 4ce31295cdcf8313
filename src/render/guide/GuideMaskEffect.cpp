/*
 * Dims the picture of the main UI camera and then draws chosen interface objects again over the
 * dimming. Applying adds one mask to that camera's object, which silences the camera's input and
 * builds a second camera that takes over the event mask. Targets get a `FocusUIObject` that pins
 * them to the depth this second camera sees, so their depth decides what is drawn on top and what
 * can be tapped. A later apply reuses the mask held in `instance_` and only swaps targets and
 * dimming.
 */
#include "render/guide/GuideMaskEffect.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/graphics/Drawing.h"
#include "engine/widgets/input/InputCamera.h"
#include "ui/UIUtil.h"

namespace orvane {
namespace {

using namespace engine;

/// In front of what the main UI camera sees, and between the mask camera's clip planes.
constexpr float kFocusDepth = -11;
constexpr float kNearClip = -28;
constexpr float kFarClip = -8;
constexpr float kCameraDepth = -100;

constexpr std::string_view kShader = R"({"name": "Hidden/uiGrayMask",
 "passes": [{"fragment": "Shade", "blend": "Alpha", "depthTest": "Always", "depthWrite": false, "cull": "None"}]}
---
vec4 Shade() { return vec4(0.0, 0.0, 0.0, 0.5); })";

void MoveToDepth(SceneObject& object, float depth) {
    object.SetPosition({Vector2(object.Position()), depth});
}

// Gives 0 for null and for a root, 1 for a root's child, and so on down.
int CountAncestors(const SceneObject* object) {
    int count = 0;
    while (object && (object = object->Parent())) ++count;
    return count;
}

}  // namespace

// Scripts may move the object while it is held; x and y then stay as they set them, and only the
// depth is forced back.
void FocusUIObject::OnFrame() {
    if (Owner().Position() != pos_) Pin();
}

void FocusUIObject::Pin() {
    MoveToDepth(Owner(), kFocusDepth);
    // Read back after the move, so that the comparison in `OnFrame` is with the position the
    // object really reports.
    pos_ = Owner().Position();
}

void FocusUIObject::OnDestroy() {
    SceneObject& object = Owner();
    MoveToDepth(object, 0);
    // An object that the scripts have hidden meanwhile stays hidden.
    if (!object.IsActive()) return;
    // Switching off and on makes the object's components go through disabling and enabling once
    // more, now at depth 0.
    object.SetActive(false);
    object.SetActive(true);
}

void GuideMaskEffect::ApplyGuideMaskEffect(Targets targets, bool useGreyMask) {
    if (!instance_) {
        const InputCamera* input = UIUtil::GetMainUICamera();
        if (!input || !input->FindCamera()) throw std::runtime_error("there is no main UI camera");
        instance_ = input->Owner().Add<GuideMaskEffect>();
    }
    instance_->InitEffect(std::move(targets), useGreyMask);
}

void GuideMaskEffect::StopGuideMaskEffect() {
    // `instance_` is emptied first, because releasing targets runs scripts; an apply from one of
    // them then makes a new mask instead of reusing the one being destroyed.
    if (const Ref<GuideMaskEffect> mask = std::exchange(instance_, nullptr)) mask->DestroyNow();
}

void GuideMaskEffect::InitEffect(Targets targets, bool useGreyMask) {
    useGreyMask_ = useGreyMask;
    // Works on the old `targets_`, so it must come before the new list is moved in. An object in
    // both lists is released and then pinned anew.
    ReleaseTargets();
    targets_ = std::move(targets);
    // An object takes its descendants along to a new depth, so it must go before those of them that are targets too.
    std::ranges::stable_sort(targets_, {}, [](const Ref<SceneObject>& target) { return CountAncestors(target.Get()); });
    FocusTargets();
}

void GuideMaskEffect::OnEnable() {
    uiCamera_ = Owner().Get<Camera>();
    uiInput_ = Owner().Get<InputCamera>();
    // Must come before the event mask is zeroed, since the new input camera copies that mask from
    // `uiInput_`; the other way round the targets would take no input.
    BuildMaskCamera();
    uiEventMask_ = std::exchange(uiInput_->eventMask, 0);
    maskMat_ = MakeAsset<Material>(Shader::FromSource(kShader));
    AddPostRenderEffect(*uiCamera_, PostRenderPriority::GuideMaskEffect);
    // `OnDisable` releases the targets but keeps the list, so a mask that is switched on again
    // pins them here.
    FocusTargets();
}

void GuideMaskEffect::OnDisable() {
    if (uiInput_) uiInput_->eventMask = uiEventMask_;
    if (maskCamera_) std::exchange(maskCamera_, nullptr)->Owner().Destroy();
    maskMat_ = nullptr;
    DelPostRenderEffect();
    ReleaseTargets();
}

void GuideMaskEffect::BuildMaskCamera() {
    const Ref<SceneObject> effectRoot = SceneObject::Create("GuideMaskEffect", Owner().Parent());
    maskCamera_ = effectRoot->Add<Camera>();
    // Kept disabled so that it draws only when `DoPostRender` calls it, after the grey quad.
    maskCamera_->SetEnabled(false);
    FollowInterfaceCamera();
    const Ref<InputCamera> input = effectRoot->Add<InputCamera>();
    input->eventMask = uiInput_->eventMask;
    input->hitOrder = uiInput_->hitOrder;
    input->multiTouch = uiInput_->multiTouch;
}

void GuideMaskEffect::FollowInterfaceCamera() const {
    if (!maskCamera_ || !uiCamera_) return;
    // The copy overwrites the camera's settings, so the mask's own depth, clip planes and clear
    // mode have to be set after it, every time.
    maskCamera_->CopyFrom(*uiCamera_);
    maskCamera_->Owner().SetLocalScale(Owner().LocalScale());
    maskCamera_->depth = kCameraDepth;
    maskCamera_->nearClip = kNearClip;
    maskCamera_->farClip = kFarClip;
    maskCamera_->clearMode = ClearMode::Nothing;
}

void GuideMaskEffect::DoPostRender() {
    if (useGreyMask_ && maskMat_) Drawing::ScreenQuad(*maskMat_);
    if (maskCamera_) maskCamera_->Render();
}

void GuideMaskEffect::FocusTargets() const {
    // While the mask is off, new targets are only stored; `OnEnable` pins them later.
    if (!IsRunning()) return;
    for (const Ref<SceneObject>& target : targets_) {
        if (target) target->GetOrAdd<FocusUIObject>();
    }
}

void GuideMaskEffect::ReleaseTargets() const {
    // A copy, since a released object tells its scripts that it is switched off and on.
    for (const Targets targets = targets_; const Ref<SceneObject>& target : targets) {
        if (auto* focus = target ? target->Get<FocusUIObject>() : nullptr) focus->DestroyNow();
    }
}

}  // namespace orvane
