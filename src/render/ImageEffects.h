#pragma once

#include "engine/core/objects/Component.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"

// Components that change the picture of the camera beside them, each through a shader that content gives it.

namespace orvane {

/// An image effect with a material of its own. Without one, it passes the picture through.
class PostEffectBase : public engine::Component, public engine::ImageEffect {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("shader", &PostEffectBase::shader);
    }

    /// Made on first use. Null while there is no shader, or none that the device and the level of detail allow.
    engine::Material* _Material();  // NOLINT(bugprone-reserved-identifier)

    void OnImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    engine::Ref<engine::Shader> shader;

protected:
    virtual void Apply(engine::Material& material, engine::RenderTexture& source,
                       engine::RenderTexture& destination) = 0;

    /// Frees the material; the next use makes a new one.
    void DestroyMaterial();

private:
    engine::Ref<engine::Material> material_;
};

/// Each time it is enabled, sends one ring-shaped wave over the picture and then disables itself.
class CameraEffect final : public PostEffectBase {
public:
    template <class Field>
    static void ListFields(Field& field) {
        PostEffectBase::ListFields(field);
        field("distanceFactor", &CameraEffect::distanceFactor);
        field("timeFactor", &CameraEffect::timeFactor);
        field("totalFactor", &CameraEffect::totalFactor);
        field("waveWidth", &CameraEffect::waveWidth);
        field("waveSpeed", &CameraEffect::waveSpeed);
    }

    void OnImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    // Handed to the shader when a wave starts.
    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 8;
    float waveWidth = 0.3F;
    /// A wave lasts 1 ÷ this, in seconds.
    float waveSpeed = 0.4F;

private:
    void OnEnable() override;
    void Apply(engine::Material& material, engine::RenderTexture& source, engine::RenderTexture& destination) override;
    void DisEnable() { SetEnabled(false); }

    double waveStartTime_ = 0;
};

/// Adds a blurred copy of the picture's bright parts to it. The shader's passes pick those out, blur, and combine.
class BloomEffect final : public PostEffectBase {
public:
    template <class Field>
    static void ListFields(Field& field) {
        PostEffectBase::ListFields(field);
        field("downSample", &BloomEffect::downSample);
        field("samplerScale", &BloomEffect::samplerScale);
        field("colorThreshold", &BloomEffect::colorThreshold);
        field("bloomColor", &BloomEffect::bloomColor);
        field("bloomFactor", &BloomEffect::bloomFactor);
    }

    int downSample = 1;      ///< how often the sides of the working textures are halved
    float samplerScale = 1;  ///< the step of the blur, in the shader's units
    engine::Color colorThreshold{0.5F, 0.5F, 0.5F, 1};
    engine::Color bloomColor = engine::kWhite;
    float bloomFactor = 0.5F;

private:
    void Apply(engine::Material& material, engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

/// Blurs the whole picture at a quarter of its size. The shader averages four taps, "_Spread" texels out diagonally.
class BlurEffect final : public PostEffectBase {
public:
    static constexpr int kMaxIterations = 32;

    template <class Field>
    static void ListFields(Field& field) {
        PostEffectBase::ListFields(field);
        field("iterations", &BlurEffect::iterations);
        field("blurSpread", &BlurEffect::blurSpread);
    }

    int iterations = 3;       ///< the passes after the shrinking, at most `kMaxIterations`
    float blurSpread = 0.6F;  ///< how many texels further out each pass reads than the one before

private:
    void Apply(engine::Material& material, engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

/// An image effect that frees its material while it is disabled, and disables itself when its shader is unusable.
class SelvoImageEffectBase : public PostEffectBase {
public:
    engine::Material* material() { return _Material(); }

protected:
    void OnFirstFrame() override;
    void OnDisable() override { DestroyMaterial(); }
};

/// Blurs the picture outwards from a point.
class SelvoRadialBlur final : public SelvoImageEffectBase {
public:
    static constexpr int kMaxIterations = 32;

    template <class Field>
    static void ListFields(Field& field) {
        SelvoImageEffectBase::ListFields(field);
        field("iteration", &SelvoRadialBlur::iteration);
        field("blurStrength", &SelvoRadialBlur::blurStrength);
        field("blurWidth", &SelvoRadialBlur::blurWidth);
        field("center", &SelvoRadialBlur::center);
    }

    int iteration = 1;  ///< how often the picture goes through the shader: at least once, at most `kMaxIterations`
    float blurStrength = 2.2F;
    float blurWidth = 1;
    engine::Vector2 center{0.5F, 0.5F};  ///< from 0 to 1 across the picture

private:
    /// Stays enabled without a shader, which a script may still give it.
    void OnFirstFrame() override;
    void Apply(engine::Material& material, engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace orvane
