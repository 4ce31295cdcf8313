{
    "name": "Effects/Wave",
    "properties": {
        "_MainTex": "texture",
        "_distanceFactor": 60, "_timeFactor": -30, "_totalFactor": 8, "_waveWidth": 0.3, "_curWaveDis": 0
    },
    "passes": [{"fragment": "Shade"}]
}
---
// Ripples in a ring of the radius _curWaveDis around the middle, measured in heights of the picture.
vec4 Shade() {
    vec2 outwards = (uv - 0.5) * vec2(_MainTexTexel.z / _MainTexTexel.w, 1.0);
    float radius = length(outwards);
    float ripple = sin(radius * _distanceFactor + time * _timeFactor) * _totalFactor * 0.01;
    float inRing = max(_waveWidth - abs(_curWaveDis - radius), 0.0);
    return texture(_MainTex, uv + outwards / max(radius, 1e-4) * ripple * inRing);
}
