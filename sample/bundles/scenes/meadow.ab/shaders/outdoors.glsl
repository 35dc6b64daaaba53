// The light, weather and wind that everything in the meadow shares.
#include <lighting>
#keywords CLOUD_ON RAIN_ON SNOW_ON

const int LampCount = 4;
uniform vec4 _Lamps[LampCount];  // Where each is, and its reach.
uniform vec3 _LampColor;
uniform sampler2D _PlanarShadowTex;
uniform vec4 _PlanarShadowParams;  // Darkness, repeats per metre, and the drift along x and z.
uniform float _RainIntensity, _SnowIntensity;
uniform float _FogHeightStart, _FogHeightEnd, _FogHeightScale;
uniform float _DirectionalIntensity, _DirectionalPower;
uniform vec3 _DirectionalColor;

// The sun's light, less what the clouds take.
vec3 Sunlight(vec3 position) {
#ifdef CLOUD_ON
    float cloud = textureLod(_PlanarShadowTex, position.xz * _PlanarShadowParams.y + _Time * _PlanarShadowParams.zw, 0.0).r;
    return _LightColor * (1.0 - _PlanarShadowParams.x * smoothstep(0.5, 0.62, cloud));
#else
    return _LightColor;
#endif
}

vec3 Lamplight(vec3 position) {
    float light = 0.0;
    for (int lamp = 0; lamp < LampCount; ++lamp) {
        float nearness = max(1.0 - distance(position, _Lamps[lamp].xyz) / max(_Lamps[lamp].w, 0.01), 0.0);
        light += nearness * nearness;
    }
    return _LampColor * light;
}

// Darker when wet, and white where snow can lie.
vec3 Weathered(vec3 color, float upwards) {
#ifdef RAIN_ON
    color *= 1.0 - 0.25 * _RainIntensity;
#endif
#ifdef SNOW_ON
    color = mix(color, vec3(0.95, 0.97, 1.0), _SnowIntensity * smoothstep(0.15, 0.6, upwards));
#endif
    return color;
}

// The colour of the air in a direction, which glows towards the sun.
vec3 AirColor(vec3 direction) {
    float towardsSun = max(dot(direction, _LightDirection), 0.0);
    return _FogColor + _DirectionalColor * _DirectionalIntensity * pow(towardsSun, max(_DirectionalPower, 1.0));
}

// The colour of the fog before a point, and how much of the point it hides. It lies thicker on low ground.
vec4 Haze(vec3 position) {
    float lowness = 1.0 - smoothstep(_FogHeightStart, _FogHeightEnd + 0.01, position.y);
    float amount = min(FogAmount(position) * (1.0 + _FogHeightScale * lowness), 1.0);
    return vec4(AirColor(normalize(position - _CameraPosition)), amount);
}

// How far the wind moves something that gives way fully.
vec3 Wind(vec3 position) {
    float gust = sin(_Time * 1.7 + position.x * 0.35 + position.z * 0.2) + 0.4 * sin(_Time * 3.9 + position.z * 1.3);
    return vec3(0.08, 0.0, 0.04) * (gust + 0.5) * (1.0 + 2.0 * _RainIntensity);
}
