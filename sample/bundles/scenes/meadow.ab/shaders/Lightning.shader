// A bolt that strikes down and fades. With GLOW it is the cloud that the bolt lights up.
#shader Meadow/Lightning
#queue transparent
#keywords GLOW
#property _Multi 1
varying vec2 uv;
varying float reach;

#pass UniversalForward
#blend additive
#depthWrite off
#cull off

#vertex
void main() {
    uv = a_Uv0 - 0.5;
    reach = a_Color.a;
    gl_Position = ObjectToClip(a_Position);
}

#fragment
uniform sampler2D _Noise;
uniform float _Evolution, _Multi, _Angle;

void main() {
    float brightness = (0.4 + 0.6 * _Multi) * (1.0 - _Evolution * _Evolution);
#ifdef GLOW
    brightness *= smoothstep(0.5, 0.0, length(uv)) * texture(_Noise, uv * 0.6 + _Angle / 360.0).r;
#else
    brightness *= 2.0 * step(reach, 0.3 + 8.0 * _Evolution) * smoothstep(0.0, 0.12, reach);
#endif
    fragColor = vec4(0.85, 0.85, 1.0, min(brightness, 1.0));
}
