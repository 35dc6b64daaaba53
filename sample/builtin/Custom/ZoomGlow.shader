// Lets the bright streaks of the zoom blur run over their neighbours, to one side and then to the other.
#shader Custom/ZoomGlow

#fragment
uniform sampler2D _MainTex;
uniform vec4 _FocusScreenPosition;
uniform float _CenterRaduis;

vec4 Spread(vec2 at, float side) {
    vec2 toFocus = 0.5 + _FocusScreenPosition.xy - at;
    vec2 offset = toFocus * side * 0.006 * smoothstep(0.0, _CenterRaduis, length(toFocus));
    return max(texture(_MainTex, at), texture(_MainTex, at + offset));
}

#pass
#fragment
void main() { fragColor = Spread(uv, 1.0); }

#pass
#fragment
void main() { fragColor = Spread(uv, -1.0); }
