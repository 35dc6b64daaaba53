// The main light, its shadows, the ambient light and the fog.
#keywords RECEIVE_SHADOWS LIGHTMAP

uniform vec3 _LightDirection;  // Towards the light.
uniform vec3 _LightColor, _AmbientSky, _AmbientGround, _FogColor;
uniform vec2 _FogRange;  // Where the fog begins, and how much it thickens with each unit.

#ifdef RECEIVE_SHADOWS
uniform highp sampler2DShadow _ShadowMap;
uniform mat4 _WorldToShadow;
uniform vec3 _ShadowParams;  // Strength, distance, and a texel's size in the world.
#endif

// 1 in the light, less in a shadow.
float Sunlit(vec3 position, vec3 normal) {
#ifdef RECEIVE_SHADOWS
    // Stepping off the surface keeps it from shading itself.
    vec3 inMap = (_WorldToShadow * vec4(position + normal * _ShadowParams.z, 1.0)).xyz;
    vec3 fromCenter = abs(inMap - 0.5);
    float isInside = step(max(fromCenter.x, max(fromCenter.y, fromCenter.z)), 0.5);
    float fade = 1.0 - smoothstep(0.8, 1.0, distance(position, _CameraPosition) / _ShadowParams.y);
    return mix(1.0, texture(_ShadowMap, inMap), _ShadowParams.x * fade * isInside);
#else
    return 1.0;
#endif
}

vec3 AmbientLight(vec3 normal) {
    return mix(_AmbientGround, _AmbientSky, normal.y * 0.5 + 0.5);
}

vec3 DirectLight(vec3 position, vec3 normal) {
    return _LightColor * max(dot(normal, _LightDirection), 0.0) * Sunlit(position, normal);
}

// All the light that falls on a matt surface.
vec3 Lighting(vec3 position, vec3 normal) {
    return AmbientLight(normal) + DirectLight(position, normal);
}

float FogAmount(vec3 position) {
    return clamp((distance(position, _CameraPosition) - _FogRange.x) * _FogRange.y, 0.0, 1.0);
}

vec3 Fogged(vec3 color, vec3 position) {
    return mix(color, _FogColor, FogAmount(position));
}
