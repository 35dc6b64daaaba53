#shader Meadow/Ground
#queue 2100  // After what stands on it, so that hidden ground is not shaded.
#keywords CAUSTICS_ON
#include "outdoors.glsl"
varying vec3 position, normal, ambient, sunlight;
varying vec4 haze;

#pass UniversalForward
#vertex
void main() {
    position = ObjectToWorld(a_Position);
    normal = NormalToWorld(a_Normal);
    ambient = AmbientLight(normal) + Lamplight(position);
    sunlight = Sunlight(position) * smoothstep(-0.1, 0.8, dot(normal, _LightDirection));
    haze = Haze(position);
    gl_Position = ObjectToClip(a_Position);
}

#fragment
uniform sampler2D _TerrainMap, _Noise, _CausticsTex;
uniform vec4 _TerrainUV;
uniform vec4 _CausticsParams1;  // Brightness, repeats per metre, drift, and the water's level.

void main() {
    vec3 color = texture(_TerrainMap, (position.xz - _TerrainUV.xy) / _TerrainUV.z).rgb;
    color *= 0.91 + 0.16 * texture(_Noise, position.xz * 0.21).b;
    vec3 sun = sunlight * Sunlit(position, normal);
#ifdef CAUSTICS_ON
    vec3 pattern = texture(_CausticsTex, position.xz * _CausticsParams1.y + _Time * _CausticsParams1.z).rgb;
    sun *= 1.0 + _CausticsParams1.x * pattern.g * smoothstep(0.0, 0.2, _CausticsParams1.w - position.y);
#endif
    color = Weathered(color, normal.y * smoothstep(-0.45, -0.3, position.y));
    fragColor = vec4(mix(color * (ambient + sun), haze.rgb, haze.a), 1.0);
}
