// Takes its colours from the fog, so that it follows the hour and the weather and meets the far hills without a seam.
#shader Meadow/Sky
#queue background

#pass
#include <sky>
#include "outdoors.glsl"
uniform sampler2D _Noise;
uniform vec3 _SunDirection, _SunColor;
uniform float _CloudCover;

float Stars(vec3 direction) {
    vec3 cell = floor(direction * 130.0);
    float luck = fract(sin(dot(cell, vec3(12.9, 78.2, 37.7))) * 43758.5);
    return smoothstep(0.975, 1.0, luck) * smoothstep(0.45, 0.1, distance(direction * 130.0, cell + 0.5));
}

void main() {
    vec3 direction = normalize(skyDirection);
    float height = max(direction.y, 0.0);
    float daylight = dot(_FogColor, vec3(1.0 / 3.0));
    vec3 zenith = daylight * mix(vec3(0.26, 0.58, 1.12), vec3(0.55, 0.6, 0.7), _CloudCover * _CloudCover);
    vec3 air = AirColor(direction);
    vec3 color = mix(air, zenith + 0.5 * (air - _FogColor), smoothstep(-0.05, 0.5, height));
    color += Stars(direction) * smoothstep(0.3, 0.18, daylight) * smoothstep(0.0, 0.15, height);

    float fromSun = distance(direction, _SunDirection);
    color += normalize(_SunColor + 0.2) * (2.2 * smoothstep(0.036, 0.032, fromSun) + 0.3 / (1.0 + 300.0 * fromSun * fromSun));

    // A second look towards the sun tells which side of a cloud is lit.
    vec2 overhead = direction.xz / (height + 0.22) * 0.2 + _Time * vec2(0.003, 0.001);
    float cloud = texture(_Noise, overhead).r;
    float lit = clamp(0.6 + 7.0 * (cloud - texture(_Noise, overhead + _LightDirection.xz * 0.02).r), 0.0, 1.0);
    vec3 cloudColor = mix(0.5 * air + 0.45 * daylight, 1.05 * air + 0.3 * _LightColor, lit) * (1.0 - 0.5 * _CloudCover * cloud);
    float edge = mix(0.64, 0.1, _CloudCover);
    fragColor = vec4(mix(color, cloudColor, smoothstep(edge, edge + 0.1, cloud) * smoothstep(0.02, 0.16, height)), 1.0);
}
