#shader Engine/Sky
#queue background
#property _ZenithColor 0.25 0.48 0.85 1
#property _HorizonColor 0.74 0.84 0.93 1
#property _GroundColor 0.42 0.44 0.44 1
#property _SunSize 0.03
#include <lighting>

#pass
#include <sky>
uniform vec3 _ZenithColor, _HorizonColor, _GroundColor;
uniform float _SunSize;

void main() {
    vec3 direction = normalize(skyDirection);
    vec3 color = mix(_HorizonColor, direction.y > 0.0 ? _ZenithColor : _GroundColor, sqrt(abs(direction.y)));
    float fromSun = distance(direction, _LightDirection);
    float disc = 1.0 - smoothstep(_SunSize * 0.8, _SunSize, fromSun);
    float halo = 0.3 / (1.0 + 60.0 * fromSun * fromSun);
    fragColor = vec4(color + _LightColor * (2.0 * disc + halo), 1.0);
}
