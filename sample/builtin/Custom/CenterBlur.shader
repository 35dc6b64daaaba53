// Blurs outwards, beyond `_BlurRadial` from the middle.
#shader Custom/CenterBlur

#pass
#fragment
uniform sampler2D _MainTex;
uniform float _BlurSize, _BlurRadial;

void main() {
    vec2 inwards = (0.5 - uv) * max(length(0.5 - uv) - _BlurRadial, 0.0) * _BlurSize;
    fragColor = vec4(0.0);
    for (float i = 0.0; i < 4.0; ++i) fragColor += texture(_MainTex, uv + inwards * i / 4.0) / 4.0;
}
