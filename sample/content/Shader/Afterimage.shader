{
    "name": "Effects/Afterimage",
    "queue": 3000,
    "tags": {"RenderType": "Transparent"},
    "properties": {"_Color": [1, 1, 1, 1], "_Opacity": 1},
    "passes": [{"fragment": "Shade", "blend": "Alpha", "depthWrite": false, "depthOffset": 1}]
}
---
// Densest at the outline. It lies a little behind its surface, so as not to cover the character that it was taken from.
vec4 Shade() {
    float facing = abs(dot(normalize(worldNormal), normalize(cameraPosition.xyz - worldPosition)));
    return vec4(_Color.rgb, _Color.a * _Opacity * mix(1.0, 0.45, facing));
}
