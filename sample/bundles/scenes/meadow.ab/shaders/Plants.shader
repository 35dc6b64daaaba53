// Grass and flowers, lit per vertex like the ground that they stand on. With FROM_BUFFER they are the tufts that the
// GPU has kept, and take the ground's colour; without it they are instances with colours of their own.
#shader Meadow/Plants
#keywords FROM_BUFFER DYNAMIC_BEND_ON
#cull off
varying vec3 color;

#pass UniversalForward
#vertex
#include "outdoors.glsl"
#include "bendmap.glsl"
uniform sampler2D _TerrainMap;
uniform vec4 _TerrainUV;
uniform float _FadeDistance;
#ifdef FROM_BUFFER
BUFFER(vec4, _AllInstancesPositionInfoBuffer);  // The root, and a size.
BUFFER(int, _VisibleInstancesIDBuffer);
#endif

void main() {
    float tipness = a_Color.a;
#ifdef FROM_BUFFER
    vec4 tuft = _AllInstancesPositionInfoBuffer[_VisibleInstancesIDBuffer[INSTANCE_ID]];
    vec3 root = tuft.xyz;
    vec2 turn = vec2(cos(tuft.w * 999.0), sin(tuft.w * 999.0));
    vec3 offset = vec3(dot(a_Position.xz, turn), a_Position.y, dot(a_Position.zx, turn * vec2(1, -1))) * tuft.w;
    vec3 ground = textureLod(_TerrainMap, (root.xz - _TerrainUV.xy) / _TerrainUV.z, 0.0).rgb;
    color = ground * mix(vec3(0.92), vec3(1.3, 1.2, 1.15) + 0.12 * turn.x, tipness);
#else
    vec3 root = ObjectToWorld(vec3(0));
    vec3 offset = ObjectToWorld(a_Position) - root;
    color = a_Color.rgb;
#endif

    // They sink into the ground before they stop being drawn, and under snow.
    offset *= 1.0 - smoothstep(0.7, 1.0, distance(root, _CameraPosition) / _FadeDistance);
    offset.y -= 0.2 * _SnowIntensity;
    vec3 position = root + offset + Wind(root) * tipness;
#ifdef DYNAMIC_BEND_ON
    vec3 bend = Bend(root);
    position += vec3(bend.x, -0.75 * bend.z, bend.y) * offset.y * tipness;
#endif

    const vec3 up = vec3(0, 1, 0);
    vec3 sun = Sunlight(root) * smoothstep(-0.1, 0.8, _LightDirection.y) * Sunlit(position, up);
    vec4 haze = Haze(position);
    color = mix(Weathered(color, 0.6 - 0.25 * tipness) * (_AmbientSky + Lamplight(position) + sun), haze.rgb, haze.a);
    gl_Position = _ViewProjection * vec4(position, 1.0);
}

#fragment
void main() { fragColor = vec4(color, 1.0); }
