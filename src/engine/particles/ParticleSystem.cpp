/*
 * Moves its living particles each late frame, drops the expired ones and then lets the emitter add
 * new ones; `Submit` and `WorldBounds` read the same list. Movement comes before emission because
 * `Emit` already carries each newborn forward to its age, and moving it again would count that
 * time twice. `Rewind` is the single reset, used on disabling and once neither emitter time nor
 * particles remain.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Random.h"
#include "engine/particles/FacingShape.h"

namespace engine {
namespace {

constexpr Vector3 kGravity{0, -9.81F, 0};

/// Any direction at most `spread` degrees off `kUp`, each as likely as the next.
Vector3 RandomDirection(float spread) {
    // Equal steps of height cut equal areas from a sphere, so an even draw of the height, not of
    // the angle, keeps directions from crowding around `kUp`. A spread of 180 draws from -1 to 1,
    // a spread of 0 gives straight up.
    const float height = Random::Range(std::cos(glm::radians(std::clamp(spread, 0.0F, 180.0F))), 1.0F);
    const float reach = std::sqrt(Clamp01(1 - height * height));
    const float turn = glm::radians(Random::Range(0.0F, 360.0F));
    return {reach * std::cos(turn), height, reach * std::sin(turn)};
}

Vector3 RandomPointInBall() {
    // The cube root evens out the volume: the inner half of the radius holds an eighth of the
    // ball, and the cube root of 1/8 is 1/2.
    return RandomDirection(180) * std::cbrt(Random::Range(0.0F, 1.0F));
}

}  // namespace

void ParticleSystem::Rewind() {
    particles_.clear();
    waited_ = roundTime_ = owed_ = 0;
    begun_ = playing_ = false;
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {Owner().Position()};
    const Matrix4 ownSpace = OwnSpace();
    Vector3 min(INFINITY);
    Vector3 max(-INFINITY);
    for (const Particle& particle : particles_) {
        const Vector3 center = particle.PlaceIn(ownSpace);
        // Half the diagonal of the square, so the box holds it at any rotation and facing any
        // camera.
        const float reach = std::abs(SizeOf(particle)) * glm::one_over_root_two<float>();
        min = glm::min(min, center - reach);
        max = glm::max(max, center + reach);
    }
    return Bounds::Between(min, max);
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles_.empty()) return;
    const Matrix4 ownSpace = OwnSpace();
    FacingShape shape(mesh_, list);
    for (const Particle& particle : particles_) {
        const Color tint = Lerp(kWhite, endTint, particle.age / particle.lifetime);
        shape.AddSquare(particle.PlaceIn(ownSpace), SizeOf(particle), particle.rotation, particle.color * tint);
    }
    shape.Submit();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Rewind();
    Renderer::OnDisable();
}

void ParticleSystem::OnLateFrame() {
    if (!playing_) return;
    MoveParticles(Clock::Delta());
    // The emitter stands first because `&&` would otherwise skip its time while particles live.
    if (!RunEmitter(Clock::Delta()) && particles_.empty()) Rewind();
}

void ParticleSystem::MoveParticles(float seconds) {
    const Vector3 pull = std::isfinite(gravityFactor) ? kGravity * gravityFactor : Vector3();
    // Gravity is turned back into the object's space here, as `PlaceIn` turns those particles
    // forward again.
    const Vector3 ownPull = glm::inverse(Owner().Rotation()) * pull;
    for (Particle& particle : particles_) {
        const Vector3 gain = (particle.inWorld ? pull : ownPull) * seconds;
        // The mean of old and new velocity makes the fall exact at any frame length, as long as
        // the pull is constant.
        particle.position += (particle.velocity + gain * 0.5F) * seconds;
        particle.velocity += gain;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

bool ParticleSystem::RunEmitter(float seconds) {
    if (!begun_) {
        waited_ += seconds;
        if (waited_ <= startDelay) return true;
        // Only the time past the delay counts: with a delay of 1, 0.9 waited and a frame of 0.3,
        // the emitter gets 0.2.
        if (startDelay > 0) seconds = std::min(seconds, waited_ - startDelay);
        begun_ = true;
        Emit(burst, 0);
    }

    const float round = duration > 0 ? duration : 0;
    const float emittingTime = loop ? seconds : std::clamp(round - roundTime_, 0.0F, seconds);
    if (emissionRate > 0 && emittingTime > 0) {
        // At 10 a second, a frame of 0.25 owes 2.5: two go out and 0.5 stays. The cap also keeps
        // the cast to `int` in range.
        owed_ = std::min(owed_ + emissionRate * emittingTime, float{kMostParticles});
        Emit(static_cast<int>(owed_), emittingTime);
        owed_ -= std::floor(owed_);
    }

    roundTime_ += seconds;
    if (roundTime_ <= round) return true;
    if (!loop) return false;
    // The overshoot carries over, but a frame that spans several rounds gives one burst: 5 seconds
    // into rounds of 2 leaves 1.
    roundTime_ = round > 0 ? std::fmod(roundTime_, round) : 0;
    Emit(burst, 0);
    return true;
}

void ParticleSystem::Emit(int count, float overSeconds) {
    if (!emitting) return;
    // This is negative when `maxParticles` was lowered below the living count, and the loop then
    // does not run.
    count = std::min(count, std::clamp(maxParticles, 0, kMostParticles) - ParticleCount());
    for (int i = 1; i <= count; ++i) {
        Particle particle = NewParticle();
        // Spread over the frame, so that a fast stream does not come in clumps.
        particle.age = overSeconds * static_cast<float>(count - i) / static_cast<float>(count);
        particle.position += particle.velocity * particle.age;
        // An infinite velocity is caught even at age 0, since infinity times 0 is NaN in the
        // position. The age test turns away lifetimes of 0 or less, which `age / lifetime` could
        // not bear.
        const bool sound = IsFinite(particle.position) && IsFinite({particle.size, particle.rotation, startLifetime});
        if (sound && particle.age < particle.lifetime) particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    Particle particle{.position = RandomPointInBall() * radius * Owner().WorldScale(),
                      .velocity = RandomDirection(spread) * startSpeed,
                      .color = startColor,
                      .size = startSize,
                      .rotation = startRotation,
                      .lifetime = startLifetime};
    if (!worldSpace) return particle;
    // Must precede setting `inWorld`, after which `PlaceIn` would hand the position back
    // unchanged.
    particle.position = particle.PlaceIn(OwnSpace());
    particle.velocity = Owner().Rotation() * particle.velocity;
    particle.inWorld = true;
    return particle;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Lerp(1.0F, endSizeFactor, particle.age / particle.lifetime);
}

Matrix4 ParticleSystem::OwnSpace() const {
    return Compose(Owner().Position(), Owner().Rotation(), Vector3(1));
}

}  // namespace engine
