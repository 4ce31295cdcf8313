{
    "name": "Effects/Mirror",
    "tags": {"RenderType": "Opaque"},
    "properties": {"_ReflectionTex": "texture", "_ProjMatrix": "matrix", "_Color": [0, 0, 0, 0], "_Ripple": 0},
    "passes": [{"vertex": "Place", "fragment": "Shade"}]
}
---
VARYING vec4 inReflection;

void Place() {
#ifdef VERTEX
    vec3 scale = vec3(length(objectToWorld[0].xyz), length(objectToWorld[1].xyz), length(objectToWorld[2].xyz));
    inReflection = _ProjMatrix * vec4(objectPosition * scale, 1.0);
#endif
}

// _Color covers the reflection by its opacity, and _Ripple makes water of it.
vec4 Shade() {
    vec2 sway = sin(worldPosition.zx * vec2(5.0, 3.7) + time * vec2(1.9, 1.3)) * _Ripple;
    vec3 reflected = texture(_ReflectionTex, inReflection.xy / inReflection.w + sway).rgb;
    return Fogged(vec4(mix(reflected, _Color.rgb, _Color.a), 1.0));
}
