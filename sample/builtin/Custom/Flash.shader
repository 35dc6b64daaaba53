// Fades the picture into hard black and white.
#shader Custom/Flash

#pass
#fragment
uniform sampler2D _MainTex;
uniform float _WhiteBlackFlashFade;

void main() {
    vec4 color = texture(_MainTex, uv);
    float ink = smoothstep(0.52, 0.6, dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = vec4(mix(color.rgb, vec3(ink), _WhiteBlackFlashFade), color.a);
}
