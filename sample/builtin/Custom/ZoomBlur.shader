// Streaks towards the focus, which is given from the middle of the screen and stays sharp.
#shader Custom/ZoomBlur

#pass
#fragment
uniform sampler2D _MainTex;
uniform vec4 _FocusScreenPosition;
uniform float _FocusPower, _CenterRaduis;
uniform int _FocusDetail;

void main() {
    vec2 toFocus = 0.5 + _FocusScreenPosition.xy - uv;
    vec2 streak = toFocus * _FocusPower * 0.005 * smoothstep(0.0, _CenterRaduis, length(toFocus));
    fragColor = vec4(0.0);
    for (int i = 0; i < _FocusDetail; ++i) fragColor += texture(_MainTex, uv + streak * float(i) / float(_FocusDetail));
    fragColor /= float(_FocusDetail);
}
