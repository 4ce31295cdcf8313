/*
 * Assembles the GLSL of both stages for one pass and has the device link it. Both stages share a
 * head with the precisions, the uniforms and a library of lighting and fog; around it go a version
 * line, the shader's own text and a generated `main`. The list of uniform names handed over with
 * the stages follows the same order as the places in `uniform`, which is how a number used while
 * drawing finds its variable. A new standard uniform therefore needs its entry at the same
 * position in the enum and in the table.
 */
#include "engine/graphics/gpu/ShaderCode.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/values/Format.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/materials/Material.h"

namespace engine {
namespace {

// Both parts go into the GLSL as they stand, type first, which is why an array is written as
// `mat4[4]`. The name also serves to look up the uniform's place.
struct Declaration {
    std::string_view type;
    std::string_view name;
};

/// In the order of `uniform::Standard`.
constexpr std::array<Declaration, uniform::kStandardCount> kStandardUniforms{{
    {"mat4", "objectToClip"},
    {"mat4", "objectToWorld"},
    {"mat4", "normalToWorld"},
    {"mat4", "worldToCamera"},
    {"mat4", "cameraToClip"},
    {"mat4", "worldToProjector"},
    {"vec4", "cameraPosition"},
    {"float", "time"},
    {"vec4", "towardsLight"},
    {"vec4", "lightColor"},
    {"vec4", "ambientColor"},
    {"vec4", "fogColor"},
    {"vec4", "fogTerms"},
    {"mat4[4]", "worldToShadow"},
    {"vec4", "shadowEnds"},
    {"float", "shadowStrength"},
    {"sampler2DShadow", "shadowMap"},
}};

/// In the order of `ShaderValue`.
constexpr std::array<std::string_view, 4> kPropertyTypes{"float", "vec4", "mat4", "sampler2D"};

// GLSL ES gives fragment stages no default precision for floats, and neither stage one for shadow
// samplers. The line break at the start also ends the `#define` that `SharedHead` puts before
// this.
constexpr std::string_view kPrecisions = R"(
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

// `LightOn` takes normals of any length; the tiny lower limit keeps a zero normal from dividing by
// zero and leaves it the ambient light. The cascade is the number of ends already passed: with
// ends at 10, 30, 70 and 150, a distance of 40 has passed two and reads map 2. Shadows fade over
// the last tenth, so at 142.5 half their strength is left. With fewer than four maps the spare
// ends equal the last one, so an unused matrix is picked only where the fade is 0.
constexpr std::string_view kLibrary = R"(
VARYING vec2 uv;
VARYING vec4 color;
VARYING vec3 objectPosition;
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING float viewDistance;
VARYING vec3 vertexLight;

vec3 LightOn(vec3 normal, float share) {
    float facing = dot(normal, towardsLight.xyz) * inversesqrt(max(dot(normal, normal), 1e-12));
    return ambientColor.rgb + lightColor.rgb * (max(facing, 0.0) * share);
}

float ShareOutsideShadow() {
    int cascade = int(dot(step(shadowEnds.xyz, vec3(viewDistance)), vec3(1.0)));
    float reached = texture(shadowMap, (worldToShadow[cascade] * vec4(worldPosition, 1.0)).xyz);
    float fade = clamp((1.0 - viewDistance / shadowEnds.w) * 10.0, 0.0, 1.0);
    return mix(1.0, reached, shadowStrength * fade);
}

vec3 Lighting() {
#if SHADING == 0
    return vertexLight;
#elif SHADING == 1
    return LightOn(worldNormal, 1.0);
#else
    return LightOn(worldNormal, ShareOutsideShadow());
#endif
}

vec4 Fogged(vec4 surface) {
    float clarity = clamp(fogTerms.x * viewDistance + fogTerms.y, 0.0, 1.0) * exp2(fogTerms.z * viewDistance);
    return vec4(mix(fogColor.rgb, surface.rgb, clarity), surface.a);
}
)";

// The locations are written out so that they do not depend on which inputs a program happens to
// read.
constexpr std::string_view kVertexInputs = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexNormal;
)";

// Braces are doubled because this goes through `Format` as a pattern. The pass's own function is
// called last, so it can change anything set before it, the position included. `viewDistance` is
// the depth along the view, not the length of the way to the eye.
constexpr std::string_view kVertexMain = R"(
void main() {{
    uv = vertexUv{0};
    color = vertexColor;
    objectPosition = vertexPosition;
    worldPosition = (objectToWorld * vec4(vertexPosition, 1.0)).xyz;
    worldNormal = mat3(normalToWorld) * vertexNormal;
    viewDistance = -(worldToCamera * vec4(worldPosition, 1.0)).z;
    vertexLight = LightOn(worldNormal, 1.0);
    gl_Position = objectToClip * vec4(vertexPosition, 1.0);
    {1}
}}
)";

constexpr std::string_view kFragmentMain = R"(
out vec4 fragmentColor;
void main() {{ fragmentColor = {0}(); }}
)";

bool IsTexture(const Shader::Property& property) {
    return std::holds_alternative<Ref<Texture>>(property.fallback);
}

// A texture property `_MainTex` also brings `_MainTexTiling` and `_MainTexTexel`. The library
// comes last since it uses the uniforms. `shading` must be written as a number, for the library
// compares it in `#if`.
std::string SharedHead(const ShaderCode& code, Shading shading) {
    std::string head = Format("#define SHADING {0}{1}", shading, kPrecisions);
    for (const auto& [type, name] : kStandardUniforms) head += Format("uniform {0} {1};\n", type, name);
    for (const Shader::Property& property : code.properties) {
        head += Format("uniform {0} {1};\n", kPropertyTypes[property.fallback.index()], property.name);
        if (IsTexture(property)) head += Format("uniform vec4 {0}Tiling, {0}Texel;\n", property.name);
    }
    return head + std::string(kLibrary);
}

// The line break after the text keeps a comment on its last line from swallowing what follows.
std::string Body(const ShaderCode& code) {
    return Format("#line {0}\n{1}\n", code.firstLine, code.text);
}

// Tiling is applied only if the main texture is declared, as its uniform would otherwise be
// unknown. A tiling of (2, 2, 0.5, 0) takes the uv (0.25, 0.5) to (1, 1). With a vertex function
// the shader's whole text goes in, fragment code too, so code for one stage alone has to stand
// under `VERTEX` or `FRAGMENT`.
std::string VertexStage(const ShaderCode& code, const Shader::Pass& pass, const std::string& head) {
    const bool tiled = std::ranges::any_of(code.properties, [](const Shader::Property& property) {
        return property.name == Material::kMainTexture && IsTexture(property);
    });
    const bool custom = !pass.vertex.empty();
    const std::string main =
        Format(kVertexMain, tiled ? " * _MainTexTiling.xy + _MainTexTiling.zw" : "", custom ? pass.vertex + "();" : "");
    return Format("#version 300 es\n#define VERTEX\n#define VARYING out\n{0}{1}{2}{3}", head, kVertexInputs,
                  custom ? Body(code) : "", main);
}

std::string FragmentStage(const ShaderCode& code, const Shader::Pass& pass, const std::string& head) {
    return Format("#version 300 es\n#define FRAGMENT\n#define VARYING in\n{0}{1}{2}", head, Body(code),
                  Format(kFragmentMain, pass.fragment));
}

// Each property gets three names, even a number that has no tiling or texel; those two are then
// simply not read. The even stride makes places computable: with 17 standard uniforms, property 1
// has its value at 20, its tiling at 21 and its texel at 22.
std::vector<std::string> UniformNames(const ShaderCode& code) {
    std::vector<std::string> names;
    names.reserve(uniform::ValueOf(static_cast<int>(code.properties.size())));
    for (const Declaration& standard : kStandardUniforms) names.emplace_back(standard.name);
    for (const Shader::Property& property : code.properties) {
        names.insert(names.end(), {property.name, property.name + "Tiling", property.name + "Texel"});
    }
    return names;
}

}  // namespace

std::unique_ptr<GpuProgram> ShaderCode::Compile(const Shader::Pass& pass, Shading shading) const {
    const std::string head = SharedHead(*this, shading);
    return std::make_unique<GpuProgram>(VertexStage(*this, pass, head), FragmentStage(*this, pass, head),
                                        UniformNames(*this));
}

}  // namespace engine
