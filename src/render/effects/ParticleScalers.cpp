/*
 * Scales particles and trails by different routes: values handed to a shader before drawing,
 * ratios applied to present values, and products of values recorded at the start. The ratios build
 * on what earlier calls left, while the recorded route begins from the originals each time. The
 * components that watch a value act only when it differs from the one they last handled.
 */
#include "render/effects/ParticleScalers.h"

#include <cmath>
#include <vector>

#include "engine/graphics/cameras/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace orvane {
namespace {

using engine::ParticleSystem;
using engine::Ref;
using engine::Vector3;

struct RecordedSystem {
    Ref<ParticleSystem> system;
    float oldSize;
    float oldSpeed;
    float oldRotation;
    float oldGravityModifier;
};

std::vector<RecordedSystem>& RecordedSystems() {
    static std::vector<RecordedSystem> particles;
    return particles;
}

}  // namespace

void ParticleScaler::OnBeforeDraw(engine::Camera& camera) {
    const Ref<engine::Material> material = engine::OwnMaterialOf(Owner());
    if (!material) return;
    const Vector3 position = camera.WorldToCamera() * engine::Vector4(Owner().Position(), 1);
    const Vector3 scale = Owner().LocalScale();
    material->SetVector("_Position", {position, 0});
    // The mix picks the negated component where the world scale is below zero: a local scale of
    // (2, 2, 2) mirrored in x becomes (-2, 2, 2).
    material->SetVector("_Scale", {glm::mix(scale, -scale, glm::lessThan(Owner().WorldScale(), Vector3())), 0});
}

void ParticleScalerNew::SetParticleScale(engine::SceneObject* transform, float particleScale, float prevScale,
                                         bool /*shadow_On_Off*/) {
    // Going from scale 0.5 to 2 gives 4, so a width of 0.1 becomes 0.4. A previous scale of 0
    // gives no finite ratio.
    const float ratio = particleScale / prevScale;
    if (!transform || !std::isfinite(ratio)) return;
    for (engine::TrailRenderer* trail : transform->GetAllInChildren<engine::TrailRenderer>()) {
        trail->startWidth *= ratio;
        trail->endWidth *= ratio;
    }
}

void ParticleScalerNew::OnFirstFrame() {
    shadow_On_Off = false;
    prevScale = particleScale;
}

void ParticlesSize::OnFirstFrame() {
    // The starting scale counts as handled already, so it alone changes nothing.
    prevScale = particleScale;
    RecordedSystems().clear();
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>(engine::Inactive::Include)) {
        RecordedSystems().push_back(
            {system, system->startSize, system->startSpeed, system->startRotation, system->gravityFactor});
    }
}

void ParticlesSize::OnFrame() {
    // Written as a negation so that NaN is refused too.
    if (particleScale == prevScale || !(particleScale > 0)) return;
    for (const RecordedSystem& recorded : RecordedSystems()) {
        if (!recorded.system) continue;
        // Working from the recorded size avoids compounding: a size of 3 becomes 6 at scale 2, and
        // then 1.5 at scale 0.5.
        recorded.system->startSize = recorded.oldSize * particleScale;
        recorded.system->startSpeed = recorded.oldSpeed * particleScale;
        recorded.system->startRotation = recorded.oldRotation * particleScale;
        recorded.system->gravityFactor = recorded.oldGravityModifier * particleScale;
    }
    prevScale = particleScale;
}

void kvr_changeStartTime::changeStartDelay(float add, float rate) {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->receiveShadows = system->castShadows = shadow_On_Off;
        system->startDelay += add;
        if (std::isfinite(rate)) system->startSize *= rate;
    }
}

void kvr_changeStartTime::OnFirstFrame() {
    shadow_On_Off = false;
    prevTime_ = changeTime;
    preSize_ = sizeRate;
}

void kvr_changeStartTime::OnFrame() {
    if (changeTime == prevTime_ && sizeRate == preSize_) return;
    // Passes on the difference and the ratio, since the systems already carry the earlier changes:
    // a sizeRate going from 1 to 2 to 3 multiplies by 2, then by 1.5, which makes 3 in all.
    changeStartDelay(changeTime - prevTime_, sizeRate / preSize_);
    prevTime_ = changeTime;
    preSize_ = sizeRate;
}

}  // namespace orvane
