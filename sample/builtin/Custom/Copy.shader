#shader Custom/Copy

#pass
#fragment
uniform sampler2D _MainTex;
void main() { fragColor = vec4(texture(_MainTex, uv).rgb, 1.0); }
