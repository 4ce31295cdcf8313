{
    "name": "Effects/Radial Blur",
    "properties": {"_MainTex": "texture", "_BlurStrength": 2.2, "_BlurWidth": 1, "_Center": [0.5, 0.5, 0, 0]},
    "passes": [{"fragment": "Shade"}]
}
---
// Smears each pixel along the line to the centre, which itself stays sharp.
vec4 Shade() {
    vec2 inwards = _Center.xy - uv;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 8; ++i) sum += texture(_MainTex, uv + inwards * (float(i) * 0.025 * _BlurWidth));
    return mix(texture(_MainTex, uv), sum / 8.0, clamp(length(inwards) * _BlurStrength, 0.0, 1.0));
}
