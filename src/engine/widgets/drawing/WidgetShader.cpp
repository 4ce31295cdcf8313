/*
 * Generates the toolkit's shader source for a number of clip regions and keeps one shader per
 * count in a static table, made on first request.
 */
#include "engine/widgets/drawing/WidgetShader.h"

#include <array>
#include <string>

#include "engine/core/values/Format.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/widgets/Panel.h"

namespace engine {

namespace {

// Passes through Format, hence the doubled braces. In Inside, fromEdge is 0 on the region's edge
// and 1 at its centre, so a sharpness of 10 shows a pixel fully from a tenth of the way in.
constexpr std::string_view kSource = R"({{
"name": "Widget", "queue": 3000,
"properties": {{"_MainTex": "texture", "_Color": [1, 1, 1, 1], "_PanelAlpha": 1{0}}},
"passes": [{{"fragment": "Shade", "blend": "Alpha", "depthWrite": false, "cull": "None"}}]}}
---
float Inside(mat4 toClip, vec4 sharpness) {{
    vec2 fromEdge = 1.0 - abs((toClip * vec4(objectPosition, 1.0)).xy);
    vec2 shown = clamp(fromEdge * sharpness.xy, 0.0, 1.0);
    return min(shown.x, shown.y);
}}

vec4 Shade() {{
    vec4 shade = texture(_MainTex, uv) * color * _Color;
    shade.a *= _PanelAlpha{1};
    return shade;
}}
)";

/// A shader for each count keeps the pixels of an unclipped panel from paying for clipping.
std::string SourceFor(int clipCount) {
    std::string properties;
    std::string factors;
    // A count of 1 makes the alpha factor "_PanelAlpha * Inside(_Clip0, _ClipSharpness0)"; 0 adds
    // nothing.
    for (int clip = 0; clip < clipCount; ++clip) {
        properties += Format(R"(, "_Clip{0}": "matrix", "_ClipSharpness{0}": [0, 0, 0, 0])", clip);
        factors += Format(" * Inside(_Clip{0}, _ClipSharpness{0})", clip);
    }
    return Format(kSource, properties, factors);
}

}  // namespace

const Ref<Shader>& WidgetShader(int clipCount) {
    // The extra slot is for a count of 0. Equal counts give the same shader, which DrawCall relies
    // on when it compares.
    static std::array<Ref<Shader>, Panel::kMaxClips + 1> shaders;
    Ref<Shader>& shader = shaders.at(clipCount);
    if (!shader) shader = Shader::FromSource(SourceFor(clipCount));
    return shader;
}

}  // namespace engine
