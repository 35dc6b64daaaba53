#shader Engine/Bloom

#fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

vec3 Around(vec2 center) {
    vec4 offset = _MainTex_TexelSize.xyxy * vec4(1.0, 1.0, -1.0, -1.0);
    return 0.25 * (texture(_MainTex, center + offset.xy).rgb + texture(_MainTex, center + offset.zy).rgb +
                   texture(_MainTex, center + offset.xw).rgb + texture(_MainTex, center + offset.zw).rgb);
}

#pass Prefilter
#fragment
uniform float _Threshold;
void main() {
    vec3 color = Around(uv);
    float brightness = max(color.r, max(color.g, color.b));
    fragColor = vec4(color * max(brightness - _Threshold, 0.0) / max(brightness, 1e-4), 1.0);
}

#pass Shrink
#fragment
void main() { fragColor = vec4(Around(uv), 1.0); }

#pass Spread
#blend alpha
#fragment
void main() { fragColor = vec4(Around(uv), 0.7); }
