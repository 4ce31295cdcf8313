{
    "name": "Shader/MaskWithCutoutTex",
    "properties": {"_MainTex": "texture"},
    "passes": [{"fragment": "Shade", "blend": "Alpha", "depthTest": "Always", "depthWrite": false, "cull": "None"}]
}
---
vec4 Shade() {
    return texture(_MainTex, uv);
}
