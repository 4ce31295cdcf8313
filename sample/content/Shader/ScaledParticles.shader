{
    "name": "Effects/Scaled Particles",
    "queue": 3000,
    "tags": {"RenderType": "Transparent"},
    "properties": {"_MainTex": "texture", "_Color": [1, 1, 1, 1], "_Position": [0, 0, 0, 0], "_Scale": [1, 1, 1, 0]},
    "passes": [{"vertex": "Place", "fragment": "Shade", "blend": "Additive", "depthWrite": false, "cull": "None"}]
}
---
// Scales about _Position, in camera space. A ParticleScaler sets both values.
void Place() {
#ifdef VERTEX
    vec3 offset = (worldToCamera * vec4(worldPosition, 1.0)).xyz - _Position.xyz;
    gl_Position = cameraToClip * vec4(_Position.xyz + offset * _Scale.xyz, 1.0);
#endif
}

vec4 Shade() { return texture(_MainTex, uv) * color * _Color; }
