/*
 * Registers the particle system, the trail and both effect components with `ComponentType` in a
 * single call.
 */
#include "engine/particles/Registration.h"

#include "engine/core/objects/ComponentType.h"
#include "engine/particles/EffectAnimation.h"
#include "engine/particles/EffectAttachment.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace engine {

void RegisterParticles() {
    ComponentType::Register<ParticleSystem, TrailRenderer, EffectAnimation, EffectAttachment>();
}

}  // namespace engine
