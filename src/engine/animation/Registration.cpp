/*
 * Ties the animation components and the JSON reader for ".controller" files to the engine in one
 * call, which must come before content that uses them is loaded.
 */
#include "engine/animation/Registration.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/content/AssetKind.h"
#include "engine/core/objects/ComponentType.h"
#include "engine/core/objects/SceneObject.h"

namespace engine {

void RegisterAnimation() {
    ComponentType::Register<Animator, ClipPlayer, SkinnedMeshRenderer>();
    AssetKind::Register({".controller"}, AssetKind::Form::Json, AnimatorController::Read);
}

}  // namespace engine
