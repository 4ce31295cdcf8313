{
    "name": "Effects/Blur",
    "properties": {"_MainTex": "texture", "_Spread": 1},
    "passes": [{"fragment": "Shade"}]
}
---
vec4 Shade() {
    vec2 rising = _Spread * _MainTexTexel.xy;
    vec2 falling = vec2(rising.x, -rising.y);
    return 0.25 * (texture(_MainTex, uv + rising) + texture(_MainTex, uv - rising) +
                   texture(_MainTex, uv + falling) + texture(_MainTex, uv - falling));
}
