#shader Engine/DepthOfField
#keywords BOKEH

#pass
#fragment
#include <depth>
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform int _Taps;
uniform float _MaxRadius;
uniform vec2 _Range;   // Where the blur begins and where it is full.
uniform vec2 _Lens;    // The distance in focus, and the blur at infinity.
uniform vec3 _Blades;  // Count, curvature and rotation.

const float Pi = 3.14159265;
const float GoldenAngle = 2.39996323;

// As a share of the picture's height.
float BlurRadius(float depth) {
#ifdef BOKEH
    return min(_Lens.y * abs(1.0 - _Lens.x / depth), _MaxRadius);
#else
    return _MaxRadius * clamp((depth - _Range.x) / max(_Range.y - _Range.x, 1e-4), 0.0, 1.0);
#endif
}

// How far the aperture's edge is from its centre in a direction.
float ApertureEdge(float angle) {
#ifdef BOKEH
    float halfBlade = Pi / _Blades.x;
    float straight = cos(halfBlade) / cos(mod(angle - _Blades.z, 2.0 * halfBlade) - halfBlade);
    return mix(straight, 1.0, _Blades.y);
#else
    return 1.0;
#endif
}

void main() {
    float radius = BlurRadius(SceneDepth(uv));
    vec2 reach = radius * vec2(_MainTex_TexelSize.w / _MainTex_TexelSize.z, 1.0);
    vec4 sum = texture(_MainTex, uv);
    float weights = 1.0;
    for (int tap = 1; tap <= _Taps; ++tap) {
        float angle = float(tap) * GoldenAngle;
        float outwards = sqrt(float(tap) / float(_Taps));
        vec2 at = uv + reach * outwards * ApertureEdge(angle) * vec2(cos(angle), sin(angle));
        // What is sharp does not bleed into the blur around it.
        float weight = step(radius * outwards * 0.5, BlurRadius(SceneDepth(at)));
#ifndef BOKEH
        weight *= exp(-2.0 * outwards * outwards);
#endif
        sum += texture(_MainTex, at) * weight;
        weights += weight;
    }
    fragColor = sum / weights;
}
