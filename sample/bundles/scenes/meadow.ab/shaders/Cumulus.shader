// One slice of a heaped cloud. The slices stand behind one another, each smaller and brighter than the last.
#shader Meadow/Cumulus
#queue 2550
#include "outdoors.glsl"
varying vec2 uv;
varying float slice;
varying vec3 air;

#pass UniversalForward
#blend alpha
#depthWrite off

#vertex
uniform float _Cloud_Step[16];

void main() {
    uv = a_Uv0;
    slice = _Cloud_Step[INSTANCE_ID];
    vec3 corner = a_Position - vec3(0, 0, slice);
    air = AirColor(normalize(ObjectToWorld(corner) - _CameraPosition));
    gl_Position = ObjectToClip(corner);
}

#fragment
uniform sampler2D _Noise;

void main() {
    float lumps = texture(_Noise, uv * vec2(1.1, 0.5) + slice * 0.3 + _Time * 0.002).r;
    float thickness = 0.55 + 0.8 * lumps - length((uv - vec2(0.5, 0.2)) * vec2(2.4, 1.5)) - 0.6 * slice;
    vec3 color = 0.5 * (air + _FogColor) + _LightColor * (0.04 + 0.5 * slice) * (0.3 + uv.y);
    fragColor = vec4(color, smoothstep(0.0, 0.05, thickness) * smoothstep(0.0, 0.3, uv.y));
}
