/*
 * Hands the component classes of the rendering code to the engine's type registry in one call,
 * grouped roughly by purpose. A class is covered only if it stands in one of these lists, so a new
 * component needs its header included above and its name added below.
 */
#include "render/Registration.h"

#include "engine/core/objects/ComponentType.h"
#include "render/FlatMirror.h"
#include "render/HeroAnimationCamera.h"
#include "render/ImageEffects.h"
#include "render/ModelSpinners.h"
#include "render/PictureCameras.h"
#include "render/PostRenderEffectBase.h"
#include "render/ScreenEffect.h"
#include "render/SimpleShadowProjector.h"
#include "render/characters/Avtar.h"
#include "render/debug/EffectSetting.h"
#include "render/debug/SystemQualitySeting.h"
#include "render/debug/Test_FX_windowbug.h"
#include "render/effects/AboutVFXGhostTrail.h"
#include "render/effects/AnimationRandom.h"
#include "render/effects/EffectHelpers.h"
#include "render/effects/EffectMotions.h"
#include "render/effects/EffectNodeControl.h"
#include "render/effects/ParticleClippers.h"
#include "render/effects/ParticleScalers.h"
#include "render/effects/TextureAnimations.h"
#include "render/guide/GuideMaskEffect.h"
#include "render/guide/GuideSceneMaskEffect.h"
#include "render/guide/RenderTextureMgr.h"

namespace orvane {

void RegisterRender() {
    using engine::ComponentType;
    // The effect base is registered as a type in its own right; a bare one draws nothing, because
    // its `DoPostRender` is empty.
    ComponentType::Register<CameraPostRender, PostRenderEffectBase>();
    ComponentType::Register<ScreenEffect, CameraEffect, BloomEffect, BlurEffect, SelvoRadialBlur>();
    ComponentType::Register<GuideMaskEffect, FocusUIObject, GuideSceneMaskEffect, RenderTextureMgr>();
    ComponentType::Register<Avtar>();
    // `SimpleShadowProjector` gets or adds its projector and camera in `OnCreate`, so an object
    // needs only the component named here.
    ComponentType::Register<FlatMirror, SimpleShadowProjector>();
    ComponentType::Register<HeroAnimationCamera, CaptrueCamera, ViedoPlayerCamera, ChangeWithMouse, SpinWithMouseTwo>();

    ComponentType::Register<EffectRotateSelf, RotationController, AniTranPosY, LookAtMainCamera>();
    ComponentType::Register<UvAnimation, UvRoll, AnimationSpriteSheetNew>();
    ComponentType::Register<ParticleScaler, ParticleScalerNew, ParticlesSize, kvr_changeStartTime>();
    ComponentType::Register<ParticleSystemClipperAdd, ParticleSystemClipperTwo, EffectNodeControl>();
    ComponentType::Register<BecameVisible, LOD_controll, HeroLight, DramEvent, DramTimeLine, NcDisableDelayActive>();
    ComponentType::Register<AnimationRandom, AboutVFXGhostTrail>();
    // The debugging components are registered unconditionally, like the rest; no build switch
    // surrounds them.
    ComponentType::Register<EffectSetting, SystemQualitySeting, Test_FX_windowbug>();
}

}  // namespace orvane
