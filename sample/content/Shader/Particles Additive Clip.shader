{
    "name": "Tarvek/Particles Additive Clip",
    "queue": 3000,
    "tags": {"RenderType": "Transparent"},
    "properties": {"_MainTex": "texture", "_Color": [1, 1, 1, 1], "_Area": [-1e9, -1e9, 1e9, 1e9]},
    "passes": [{"fragment": "Shade", "blend": "Additive", "depthWrite": false, "cull": "None"}]
}
---
// _Area is left, bottom, right and top, measured from the interface's root, which is where its camera stands.
vec4 Shade() {
    vec2 place = worldPosition.xy - cameraPosition.xy;
    vec2 inside = step(_Area.xy, place) * step(place, _Area.zw);
    return texture(_MainTex, uv) * color * _Color * (inside.x * inside.y);
}
