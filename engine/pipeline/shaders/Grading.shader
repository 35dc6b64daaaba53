#shader Engine/Grading
#keywords BLOOM NEUTRAL FILMIC

#pass
#fragment
uniform sampler2D _MainTex, _Glow;
uniform vec3 _GlowTint, _Filter;
uniform float _Contrast, _Saturation;

// Leaves what is below the knee as it is, and bends the rest towards 1.
vec3 Shoulder(vec3 color, float knee) {
    vec3 above = max(color - knee, 0.0);
    return min(color, knee) + above / (1.0 + above / (1.0 - knee));
}

void main() {
    vec4 source = texture(_MainTex, uv);
    vec3 color = source.rgb;
#ifdef BLOOM
    color += texture(_Glow, uv).rgb * _GlowTint;
#endif
    color = (color * _Filter - 0.5) * _Contrast + 0.5;
    color = max(mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation), 0.0);
#if defined(NEUTRAL)
    color = Shoulder(color, 0.7);
#elif defined(FILMIC)
    color = Shoulder(color, 0.5);
    color = mix(color, smoothstep(0.0, 1.0, color), 0.5);
#endif
    fragColor = vec4(color, source.a);
}
