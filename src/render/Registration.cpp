#include "render/Registration.h"

#include "engine/core/ComponentType.h"
#include "render/FlatMirror.h"
#include "render/HeroAnimationCamera.h"
#include "render/ImageEffects.h"
#include "render/ModelSpinners.h"
#include "render/PictureCameras.h"
#include "render/PostRenderEffectBase.h"
#include "render/ScreenEffect.h"
#include "render/SimpleShadowProjector.h"
#include "render/guide/GuideMaskEffect.h"
#include "render/guide/GuideSceneMaskEffect.h"
#include "render/guide/RenderTextureMgr.h"

namespace orvane {

void RegisterRender() {
    using engine::ComponentType;
    ComponentType::Register<CameraPostRender, PostRenderEffectBase>();
    ComponentType::Register<ScreenEffect, CameraEffect, BloomEffect, BlurEffect, SelvoRadialBlur>();
    ComponentType::Register<GuideMaskEffect, FocusUIObject, GuideSceneMaskEffect, RenderTextureMgr>();
    ComponentType::Register<FlatMirror, SimpleShadowProjector>();
    ComponentType::Register<HeroAnimationCamera, CaptrueCamera, ViedoPlayerCamera, ChangeWithMouse, SpinWithMouseTwo>();
}

}  // namespace orvane
