/*
 * Publishes the rendering side of the game to Lua: camera effects, tutorial masks, the cameras
 * behind interface pictures, and ghost trails. BindRender runs four helpers on one shared Binder,
 * and each helper registers classes by pairing script names with C++ members. The compiler checks
 * the C++ member but not the quoted name, so changing a string breaks the scripts that use it
 * without breaking the build. ApplyGuideMask is the one place where script values are converted by
 * hand before the engine call.
 */
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "render/FlatMirror.h"
#include "render/HeroAnimationCamera.h"
#include "render/ImageEffects.h"
#include "render/ModelSpinners.h"
#include "render/PictureCameras.h"
#include "render/PostRenderEffectBase.h"
#include "render/ScreenEffect.h"
#include "render/SimpleShadowProjector.h"
#include "render/effects/AboutVFXGhostTrail.h"
#include "render/guide/GuideMaskEffect.h"
#include "render/guide/GuideSceneMaskEffect.h"

namespace orvane {
namespace {

using engine::Binder;

// Base classes are registered before the types that derive from them: SelvoImageEffectBase
// precedes SelvoRadialBlur here, and PostRenderEffectBase is in place by the time
// BindTutorialMasks names it as a base.
void BindCameraEffects(Binder& lua) {
    lua.Enum<PostRenderPriority>("PostRenderPriority");
    lua.Class<PostRenderEffectBase>("PostRenderEffectBase")
        .Method<&PostRenderEffectBase::PostRender>("PostRender")
        .Method<&PostRenderEffectBase::AddPostRenderEffect>("AddPostRenderEffect")
        .Method<&PostRenderEffectBase::DelPostRenderEffect>("DelPostRenderEffect");

    lua.Class<ScreenEffect>("ScreenEffect")
        .StaticProperty("instance", &ScreenEffect::instance)
        .Method<&ScreenEffect::Fade>("Fade");

    lua.Class<BlurEffect>("BlurEffect").Fields();
    lua.Class<SelvoImageEffectBase>("SelvoImageEffectBase").Fields();
    lua.Class<SelvoRadialBlur, SelvoImageEffectBase>("SelvoRadialBlur").Fields();

    lua.Class<FlatMirror>("FlatMirror").Fields();
    lua.Class<SimpleShadowProjector>("SimpleShadowProjector")
        .Fields()
        .Method<&SimpleShadowProjector::GetShadowRT>("GetShadowRT")
        .Method<&SimpleShadowProjector::GetRenderTexture>("GetRenderTexture")
        .Method<&SimpleShadowProjector::SetCullingMask>("SetCullingMask")
        .Method<&SimpleShadowProjector::SetFieldView>("SetFieldView")
        .Method<&SimpleShadowProjector::SetOrthographicSize>("SetOrthographicSize")
        .Method<&SimpleShadowProjector::UpdatePos>("UpdatePos")
        .Method<&SimpleShadowProjector::UpdateAngle>("UpdateAngle");
}

/// An entry that is no live scene object becomes an empty slot.
void ApplyGuideMask(const std::vector<engine::ScriptValue>& entries, bool useGreyMask) {
    // Holds one slot per entry, so a target keeps the position it had in the script's list. Three
    // entries whose second is a plain number give object, null, object, still three long.
    GuideMaskEffect::Targets targets;
    for (const engine::ScriptValue& entry : entries) {
        targets.push_back(entry.As<engine::Ref<engine::SceneObject>>().value_or(nullptr));
    }
    // The move may leave targets empty, so the list must not be read after this call.
    GuideMaskEffect::ApplyGuideMaskEffect(std::move(targets), useGreyMask);
}

// ApplyGuideMaskEffect goes through the local ApplyGuideMask wrapper because the script's list has
// to become a Targets list first. The scene version and both stop calls are bound straight to
// their C++ functions.
void BindTutorialMasks(Binder& lua) {
    lua.Class<GuideMaskEffect, PostRenderEffectBase>("GuideMaskEffect")
        .Static<&ApplyGuideMask>("ApplyGuideMaskEffect")
        .Static<&GuideMaskEffect::StopGuideMaskEffect>("StopGuideMaskEffect");
    lua.Class<GuideSceneMaskEffect, PostRenderEffectBase>("GuideSceneMaskEffect")
        .Static<&GuideSceneMaskEffect::ApplyGuideSceneMaskEffect>("ApplyGuideSceneMaskEffect")
        .Static<&GuideSceneMaskEffect::StopGuideSceneMaskEffect>("StopGuideSceneMaskEffect")
        .Property("useGreyMask", &GuideSceneMaskEffect::useGreyMask);
}

void BindInterfacePictures(Binder& lua) {
    // Settings such as textureScale and antiAliasing are static, so a script that changes one
    // changes it for every HeroAnimationCamera. heroCamera belongs to one object, and assigning it
    // from a script goes through SetHeroCamera instead of writing the member.
    lua.Class<HeroAnimationCamera>("HeroAnimationCamera")
        .Fields()
        .StaticProperty("useLightRenderPath", &HeroAnimationCamera::useLightRenderPath)
        .StaticProperty("depthBuffer", &HeroAnimationCamera::depthBuffer)
        .StaticProperty("antiAliasing", &HeroAnimationCamera::antiAliasing)
        .StaticProperty("filterMode", &HeroAnimationCamera::filterMode)
        .StaticProperty("textureScale", &HeroAnimationCamera::textureScale)
        .StaticProperty("index", &HeroAnimationCamera::index)
        .StaticProperty("stackIndex", &HeroAnimationCamera::stackIndex)
        .Property("heroCamera", &HeroAnimationCamera::heroCamera, &HeroAnimationCamera::SetHeroCamera)
        .Method<&HeroAnimationCamera::SetRoleOffsetPos>("SetRoleOffsetPos");

    lua.Class<CaptrueCamera>("CaptrueCamera").Method<&CaptrueCamera::GetTexture>("GetTexture");
    lua.Class<ViedoPlayerCamera>("ViedoPlayerCamera").Fields();
    lua.Class<ChangeWithMouse>("ChangeWithMouse").Fields();
}

void BindAfterimages(Binder& lua) {
    lua.Class<AboutVFXGhostTrail>("AboutVFXGhostTrail").Fields();
    // Scripts build an item from a mesh, a matrix and a material, in that order. Age, FadeLerp and
    // Alpha are not constructor arguments, so a script that wants its own starting values sets
    // them as properties afterwards.
    lua.Class<AboutVFXGhostItem>("AboutVFXGhostItem")
        .Constructor<engine::Ref<engine::Mesh>, engine::Matrix4, engine::Ref<engine::Material>>()
        .Property("Mesh", &AboutVFXGhostItem::Mesh)
        .Property("Matrix", &AboutVFXGhostItem::Matrix)
        .Property("Mat", &AboutVFXGhostItem::Mat)
        .Property("Age", &AboutVFXGhostItem::Age)
        .Property("FadeLerp", &AboutVFXGhostItem::FadeLerp)
        .Property("Alpha", &AboutVFXGhostItem::Alpha);
}

}  // namespace

void BindRender(Binder& lua) {
    BindCameraEffects(lua);
    BindTutorialMasks(lua);
    BindInterfacePictures(lua);
    BindAfterimages(lua);
}

}  // namespace orvane
