#pragma once

#include <array>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/Layers.h"
#include "engine/graphics/materials/Material.h"

namespace engine {

/// Light that falls along its object's forward axis, as the sun's does. A surface takes the brightest running light
/// whose mask holds its layer.
class Light final : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("color", &Light::color);
        field("intensity", &Light::intensity);
        field("cullingMask", &Light::cullingMask);
        field("shadowStrength", &Light::shadowStrength);
    }

    /// The light of a layer, or null.
    static const Light* For(int layer);
    /// The brightest running light that casts shadows, or null. No other light does.
    static const Light* ShadowCaster();

    Color color = kWhite;
    float intensity = 1;
    LayerMask cullingMask = kAllLayers;
    /// How much of the light a shadow takes away; 0 casts none.
    float shadowStrength = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// How fog thickens with distance: evenly from `fogStart` to `fogEnd`, or by `fogDensity` for each unit.
enum class FogMode { Linear, Exponential };
constexpr auto Members(FogMode) {
    return std::to_array<EnumMember<FogMode>>({{"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential}});
}

/// The light that comes from everywhere, and the fog.
struct Air {
    Color ambient{0.35F, 0.35F, 0.35F, 1};
    bool fog = false;
    Color fogColor{0.5F, 0.5F, 0.5F, 1};
    float fogStart = 0;
    float fogEnd = 300;
    float fogDensity = 0.01F;
};

/// Gives a level its air. The one enabled last holds.
class Atmosphere final : public Component, public Air {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("ambient", &Atmosphere::ambient);
        field("fog", &Atmosphere::fog);
        field("fogColor", &Atmosphere::fogColor);
        field("fogStart", &Atmosphere::fogStart);
        field("fogEnd", &Atmosphere::fogEnd);
        field("fogDensity", &Atmosphere::fogDensity);
    }

    /// The air that holds now: the defaults while no atmosphere runs.
    static Air Current();

    /// For all levels.
    static inline FogMode fogMode = FogMode::Exponential;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The background of the camera beside it. The material draws a cube around the eye, behind everything.
class Skybox final : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("material", &Skybox::material);
    }

    Ref<Material> material;
};

}  // namespace engine
