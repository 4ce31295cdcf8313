#pragma once

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/Renderer.h"

// Particles and trails do not grow with their object. These components scale them, each in its own way.

namespace orvane {

/// Serves a shader that scales the particles itself: for each camera, the own material of the object's renderer gets
/// "_Position", the object's place in camera space, and "_Scale", its local scale times the signs of its world scale.
class ParticleScaler final : public engine::Component, public engine::BeforeDrawHandler {
private:
    void OnBeforeDraw(engine::Camera& camera) override;
};

/// Scales trails for the scripts. As a component it only keeps values for content.
class ParticleScalerNew final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("particleScale", &ParticleScalerNew::particleScale);
        field("alsoScaleGameobject", &ParticleScalerNew::alsoScaleGameobject);
        field("shadow_On_Off", &ParticleScalerNew::shadow_On_Off);
        field("prevScale", &ParticleScalerNew::prevScale);
    }

    /// Takes the widths of the hierarchy's active trails from the scale `prevScale` to `particleScale`. Nothing changes
    /// when the two give no finite ratio. The flag is ignored.
    static void SetParticleScale(engine::SceneObject* transform, float particleScale, float prevScale,
                                 bool shadow_On_Off);

    float particleScale = 1;
    bool alsoScaleGameobject = true;
    bool shadow_On_Off = false;
    float prevScale = 0;

private:
    void OnFirstFrame() override;
};

/// Whenever `particleScale` changes to a positive value, sets the start size, speed and rotation and the gravity of
/// particle systems to that many times what they were in its first frame.
///
/// All instances share one list of systems: those below the one that started last, active or not. Content has been
/// tuned with that, so scaling an earlier instance scales the later one's systems.
class ParticlesSize final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("particleScale", &ParticlesSize::particleScale);
        field("prevScale", &ParticlesSize::prevScale);
    }

    float particleScale = 2;
    float prevScale = 1;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Passes each change of its two values on to the active particle systems of its hierarchy, once.
class kvr_changeStartTime final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("changeTime", &kvr_changeStartTime::changeTime);
        field("shadow_On_Off", &kvr_changeStartTime::shadow_On_Off);
        field("sizeRate", &kvr_changeStartTime::sizeRate);
    }

    /// Adds `add` seconds to their start delay, multiplies their start size by `rate` when that is finite, and gives
    /// them `shadow_On_Off`.
    void changeStartDelay(float add, float rate);

    float changeTime = 0;
    /// Whether they cast and receive shadows. The first frame clears it.
    bool shadow_On_Off = false;
    float sizeRate = 1;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float prevTime_ = 0;
    float preSize_ = 1;
};

}  // namespace orvane
