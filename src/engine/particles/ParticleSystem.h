#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Sends out small squares that face each camera, and is their renderer too. It follows game time.
///
/// The object's scale stretches only the space in which particles start, not their size or speed. A particle keeps the
/// start values that it was born with, and none is born while one of them is not finite.
class ParticleSystem final : public Renderer {
public:
    /// No `maxParticles` counts for more.
    static constexpr int kMostParticles = 10000;

    template <class Field>
    static void ListFields(Field& field) {
        Renderer::ListFields(field);
        field("playOnEnable", &ParticleSystem::playOnEnable);
        field("startDelay", &ParticleSystem::startDelay);
        field("duration", &ParticleSystem::duration);
        field("loop", &ParticleSystem::loop);
        field("emitting", &ParticleSystem::emitting);
        field("emissionRate", &ParticleSystem::emissionRate);
        field("burst", &ParticleSystem::burst);
        field("maxParticles", &ParticleSystem::maxParticles);
        field("radius", &ParticleSystem::radius);
        field("spread", &ParticleSystem::spread);
        field("worldSpace", &ParticleSystem::worldSpace);
        field("gravityFactor", &ParticleSystem::gravityFactor);
        field("startLifetime", &ParticleSystem::startLifetime);
        field("startSpeed", &ParticleSystem::startSpeed);
        field("startSize", &ParticleSystem::startSize);
        field("startRotation", &ParticleSystem::startRotation);
        field("startColor", &ParticleSystem::startColor);
        field("endSizeFactor", &ParticleSystem::endSizeFactor);
        field("endTint", &ParticleSystem::endTint);
    }

    // These act on this system alone, not on those below it.
    /// Goes on after a pause, and begins anew after the end.
    void Play() { playing_ = true; }
    /// The particles stay where they are, and are still drawn.
    void Pause() { playing_ = false; }
    /// Goes back to time 0, stopped and empty. Disabling the system does the same.
    void Rewind();

    /// False while paused, and once the duration is over and the last particle has gone.
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    bool playOnEnable = true;
    /// The seconds before the first round.
    float startDelay = 0;
    /// The seconds of one round.
    float duration = 5;
    bool loop = true;

    /// While this is off no particle is born, and those that live go on.
    bool emitting = true;
    /// Particles a second.
    float emissionRate = 10;
    /// Particles at once, when a round begins.
    int burst = 0;
    int maxParticles = 1000;

    /// Particles start inside a ball of this radius, and fly at most `spread` degrees off the object's up axis.
    float radius = 0;
    float spread = 25;
    /// Whether particles stay behind when the object moves. Each keeps what held at its birth.
    bool worldSpace = false;
    /// 1 pulls them down as the earth does.
    float gravityFactor = 0;

    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    /// In degrees, anticlockwise on the screen.
    float startRotation = 0;
    Color startColor = kWhite;

    // Over its life, a particle's size and colour go evenly to their start values times these.
    float endSizeFactor = 1;
    Color endTint = kWhite;

private:
    struct Particle {
        Vector3 PlaceIn(const Matrix4& ownSpace) const {
            return inWorld ? position : Vector3(ownSpace * Vector4(position, 1));
        }

        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float lifetime = 0;
        float age = 0;
        bool inWorld = false;  ///< otherwise in `OwnSpace`
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void MoveParticles(float seconds);
    /// Lets time pass for the emitter, and answers whether it has any left.
    bool RunEmitter(float seconds);
    void Emit(int count, float overSeconds);
    Particle NewParticle() const;
    float SizeOf(const Particle& particle) const;
    /// The object's placement without its scale.
    Matrix4 OwnSpace() const;

    std::vector<Particle> particles_;
    Ref<Mesh> mesh_;
    float waited_ = 0;
    float roundTime_ = 0;
    float owed_ = 0;  ///< the fraction of a particle that the rate has left over
    bool begun_ = false;
    bool playing_ = false;
};

}  // namespace engine
