#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/materials/Shader.h"

namespace engine {

/// The places of a program's uniforms: first what the engine gives every pass, then three for each property.
namespace uniform {

enum Standard {
    kObjectToClip,
    kObjectToWorld,
    kNormalToWorld,
    kWorldToCamera,
    kCameraToClip,
    kWorldToProjector,
    kCameraPosition,
    kTime,
    kTowardsLight,
    kLightColor,
    kAmbientColor,
    kFogColor,
    kFogTerms,
    kWorldToShadow,
    kShadowEnds,
    kShadowStrength,
    kShadowMap,
    kStandardCount,
};

constexpr int ValueOf(int property) {
    return kStandardCount + 3 * property;
}
constexpr int TilingOf(int property) {
    return ValueOf(property) + 1;
}
constexpr int TexelOf(int property) {
    return ValueOf(property) + 2;
}

}  // namespace uniform

/// A shader's GLSL, and what is put around it to make a program of one pass.
struct ShaderCode {
    /// Throws the compiler's complaint. The display must be open.
    std::unique_ptr<GpuProgram> Compile(const Shader::Pass& pass, Shading shading) const;

    std::string_view text;
    int firstLine;  ///< in its file, so that complaints point to the right place
    const std::vector<Shader::Property>& properties;
};

}  // namespace engine
