#shader Engine/Lit
#property _MainTex white
#property _Color 1 1 1 1
#property _EmissionColor 0 0 0 1
#property _Cutoff 0.5
#keywords ALPHA_TEST

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
uniform float _Cutoff;
varying vec2 uv, lightmapUv;
varying vec3 position, normal;
varying vec4 tint;

#vertex
uniform vec4 _LightmapScaleOffset;
void main() {
    uv = a_Uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    lightmapUv = a_Uv1 * _LightmapScaleOffset.xy + _LightmapScaleOffset.zw;
    tint = a_Color * _Color;
    position = ObjectToWorld(a_Position);
    normal = NormalToWorld(a_Normal);
    gl_Position = ObjectToClip(a_Position);
}

#fragment
vec4 Surface() {
    vec4 surface = texture(_MainTex, uv) * tint;
#ifdef ALPHA_TEST
    if (surface.a < _Cutoff) discard;
#endif
    return surface;
}

#pass UniversalForward
#fragment
#include <lighting>
uniform sampler2D _Lightmap;
uniform vec3 _EmissionColor;

void main() {
    vec4 surface = Surface();
    vec3 facing = normalize(normal);
#ifdef LIGHTMAP
    vec3 ambient = texture(_Lightmap, lightmapUv).rgb;
#else
    vec3 ambient = AmbientLight(facing);
#endif
    vec3 color = surface.rgb * (ambient + DirectLight(position, facing)) + _EmissionColor;
    fragColor = vec4(Fogged(color, position), surface.a);
}

#pass ShadowCaster
#fragment
void main() {
#ifdef ALPHA_TEST
    Surface();
#endif
}
