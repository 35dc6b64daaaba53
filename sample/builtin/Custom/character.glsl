// The look of a character: lit in two tones, with a bright rim.
#property _MainTex white
#property _Color 1 1 1 1
#include <lighting>
#include "placed.glsl"
uniform sampler2D _MainTex;
uniform vec4 _Color;

#ifdef FRAGMENT
vec3 CharacterColor() {
    vec3 facing = normalize(normal);
    float lit = smoothstep(0.0, 0.15, dot(facing, _LightDirection)) * Sunlit(position, facing);
    float rim = smoothstep(0.6, 0.9, 1.0 - dot(facing, normalize(_CameraPosition - position)));
    vec3 light = AmbientLight(facing) * 1.15 + _LightColor * (0.75 * lit + 0.3 * rim);
    return Fogged(texture(_MainTex, uv).rgb * _Color.rgb * light, position);
}
#endif
