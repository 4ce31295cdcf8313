{
    "name": "Shader/DepthOnly",
    "tags": {"RenderType": "Opaque"},
    "passes": [{"fragment": "Shade", "colorWrite": false}]
}
---
// Stands in for every opaque surface, so that the world hides the tutorial's target without being drawn.
vec4 Shade() {
    return vec4(0.0);
}
