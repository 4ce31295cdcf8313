/*
 * Lets scripts control particle systems, trails and effect components through playback calls and
 * state properties. BindParticles registers four independent classes and holds no state.
 */
#include "bindings/Bindings.h"
#include "engine/particles/EffectAnimation.h"
#include "engine/particles/EffectAttachment.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/script/binding/Binder.h"

namespace orvane {

using namespace engine;

void BindParticles(Binder& lua) {
    // Renderer is named as the base here and for TrailRenderer, while the two effect classes have
    // none. Fields() is called on all four, ahead of the members named by hand.
    lua.Class<ParticleSystem, Renderer>("ParticleSystem")
        .Fields()
        .Property("playing", &ParticleSystem::IsPlaying)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method<&ParticleSystem::Play>("Play")
        .Method<&ParticleSystem::Pause>("Pause")
        .Method<&ParticleSystem::Rewind>("Rewind");

    lua.Class<TrailRenderer, Renderer>("TrailRenderer").Fields().Method<&TrailRenderer::Clear>("Clear");

    // Replay is the one method bound on this class and on EffectAttachment; no pause is offered
    // for either.
    lua.Class<EffectAnimation>("EffectAnimation")
        .Fields()
        .Property("animating", &EffectAnimation::IsAnimating)
        .Method<&EffectAnimation::Replay>("Replay");

    lua.Class<EffectAttachment>("EffectAttachment")
        .Fields()
        .Property("instance", &EffectAttachment::Instance)
        .Method<&EffectAttachment::Replay>("Replay");
}

}  // namespace orvane
