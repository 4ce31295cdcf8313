{
    "name": "Effects/Bloom",
    "properties": {
        "_MainTex": "texture", "_BlurTex": "texture", "_offsets": [0, 0, 0, 0],
        "_colorThreshold": [0.5, 0.5, 0.5, 1], "_bloomColor": [1, 1, 1, 1], "_bloomFactor": 0.5
    },
    "passes": [{"fragment": "Threshold"}, {"fragment": "Blur"}, {"fragment": "Combine"}]
}
---
vec4 Threshold() {
    return max(texture(_MainTex, uv) - _colorThreshold, 0.0);
}

// A bell of nine pixels along _offsets, read at five places between them.
vec4 Blur() {
    vec2 stride = _offsets.xy * _MainTexTexel.xy;
    vec4 near = texture(_MainTex, uv + stride * 1.385) + texture(_MainTex, uv - stride * 1.385);
    vec4 far = texture(_MainTex, uv + stride * 3.231) + texture(_MainTex, uv - stride * 3.231);
    return texture(_MainTex, uv) * 0.228 + near * 0.316 + far * 0.070;
}

vec4 Combine() {
    return texture(_MainTex, uv) + vec4(texture(_BlurTex, uv).rgb * _bloomColor.rgb * _bloomFactor, 0.0);
}
