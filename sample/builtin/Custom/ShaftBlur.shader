// Smears the open sky away from the sun.
#shader Custom/ShaftBlur
#property _MaxNumSamples 30

#pass
#fragment
uniform sampler2D _MainTex;
uniform vec4 _Color, _Center;
uniform float _BlurWidth, _NumSamples, _MaxNumSamples, _Intensity;

void main() {
    vec2 toSun = _Center.xy - uv;
    float count = min(_NumSamples, _MaxNumSamples), open = 0.0;
    for (float i = 0.5; i < count; ++i) open += texture(_MainTex, uv + toSun * _BlurWidth * i / count).r;
    open /= max(count, 1.0);
    fragColor = _Color * _Intensity * open * open / (1.0 + 5.0 * dot(toSun, toSun));
}
