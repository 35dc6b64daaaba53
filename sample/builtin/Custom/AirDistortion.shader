// Lets the picture waver where the mask is white, or everywhere.
#shader Custom/AirDistortion
#keywords _FULLSCREEN

#pass
#fragment
uniform sampler2D _MainTex, _MaskSoildColor;

void main() {
    vec2 waver = vec2(sin(uv.y * 90.0 - _Time * 9.0), cos(uv.x * 70.0 + _Time * 6.0)) * 0.005;
#ifndef _FULLSCREEN
    waver *= texture(_MaskSoildColor, uv).r;
#endif
    fragColor = texture(_MainTex, uv + waver);
}
