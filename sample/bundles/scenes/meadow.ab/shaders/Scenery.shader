// Trees, rocks and buildings, coloured at their vertices. All but the shadow is worked out per vertex.
#shader Meadow/Scenery
#property _EmissionColor 0 0 0 1
#include "outdoors.glsl"
varying vec3 position, normal, inShade, fromSun;

#pass UniversalForward
#vertex
uniform vec3 _EmissionColor;

void main() {
    position = ObjectToWorld(a_Position);
    normal = NormalToWorld(a_Normal);
    vec3 color = Weathered(a_Color.rgb, normal.y);
    vec4 haze = Haze(position);
    inShade = mix(color * (AmbientLight(normal) + Lamplight(position)) + _EmissionColor, haze.rgb, haze.a);
    fromSun = color * Sunlight(position) * smoothstep(-0.1, 0.8, dot(normal, _LightDirection)) * (1.0 - haze.a);
    gl_Position = _ViewProjection * vec4(position + Wind(position) * a_Color.a, 1.0);
}

#fragment
void main() {
    fragColor = vec4(inShade + fromSun * Sunlit(position, normal * 3.0), 1.0);
}
