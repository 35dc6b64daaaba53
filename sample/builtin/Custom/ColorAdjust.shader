// The image effect draws twice, so each value counts twice.
#shader Custom/ColorAdjust

#pass
#fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Brightness, _Saturation, _Contrast;

void main() {
    vec3 color = texture(_MainTex, uv).rgb * _Brightness;
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation) * _Color.rgb;
    fragColor = vec4(mix(vec3(0.5), color, _Contrast), 1.0);
}
