#shader Meadow/Water
#queue 2600
#keywords _PLANAR_REFLECTION_CAMERA DYNAMIC_WATER_ON
#include "outdoors.glsl"
varying vec3 position;
varying float depth;

#pass UniversalForward
#blend alpha
#depthWrite off

#vertex
void main() {
    position = ObjectToWorld(a_Position);
    depth = (a_Color.a - 0.25) / 0.75;
    gl_Position = ObjectToClip(a_Position);
}

#fragment
#include "bendmap.glsl"
uniform sampler2D _Noise, _PlanarReflectionTexture;
uniform vec3 _Color;

// Rings that spread from a drop in each cell of a grid.
vec2 Raindrops(vec2 at) {
    vec2 fromDrop = fract(at) - 0.5;
    float age = fract(_Time * 1.3 + sin(dot(floor(at), vec2(12.9, 78.2))) * 437.5);
    return fromDrop * (1.0 - age) * smoothstep(0.07, 0.0, abs(length(fromDrop) - 0.45 * age));
}

void main() {
    vec2 slope = vec2(texture(_Noise, position.xz * vec2(0.05, 0.13) + _Time * 0.012).b,
                      texture(_Noise, position.xz * vec2(0.07, 0.17) - _Time * 0.016).b) - 0.5;
    float foam = smoothstep(0.16, 0.04, depth + 0.12 * slope.x) * 0.5;
#ifdef RAIN_ON
    vec2 rings = Raindrops(position.xz * 1.2);
    slope += 4.0 * rings;
    foam += length(rings);
#endif
#ifdef DYNAMIC_WATER_ON
    vec3 stirred = Bend(position);
    float ripple = sin(stirred.z * 14.0 + _Time * 7.0);
    slope += stirred.xy * ripple;
    foam += 0.4 * stirred.z * max(ripple, 0.0);
#endif

    vec3 sight = normalize(position - _CameraPosition);
    vec3 mirrored = reflect(sight, normalize(vec3(slope.x, 5.0, slope.y)));
#ifdef _PLANAR_REFLECTION_CAMERA
    vec3 reflection = texture(_PlanarReflectionTexture, ScreenUv() + slope * vec2(0.012, 0.02)).rgb;
    reflection = mix(reflection, AirColor(mirrored) * vec3(0.6, 0.85, 1.1), 0.3);
#else
    vec3 reflection = AirColor(mirrored);
#endif
    float grazing = 0.3 + 0.62 * pow(1.0 - abs(sight.y), 2.0);
    vec3 light = _AmbientSky + 0.7 * _LightColor;
    vec3 color = mix(mix(_Color * light, reflection, grazing), light, min(foam, 1.0));
    color += _LightColor * pow(max(dot(mirrored, _LightDirection), 0.0), 250.0);

    vec4 haze = Haze(position);
    fragColor = vec4(mix(color, haze.rgb, haze.a), max(foam, mix(0.3, 0.94, smoothstep(0.0, 0.8, depth))));
}
