{
    "name": "Effects/Projector Shadow",
    "properties": {"_ShadowTex": "texture", "_Strength": 0.5},
    "passes": [{"fragment": "Shade", "blend": "Multiply", "depthWrite": false, "depthOffset": -1}]
}
---
vec4 Shade() {
    vec4 projected = worldToProjector * vec4(worldPosition, 1.0);
    vec3 place = projected.xyz / projected.w;
    bool inside = all(greaterThan(place, vec3(0.0))) && all(lessThan(place, vec3(1.0)));
    float shadow = inside ? texture(_ShadowTex, place.xy).a : 0.0;
    return vec4(vec3(1.0 - shadow * _Strength), 1.0);
}
