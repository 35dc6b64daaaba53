#shader Custom/ShaftComposite

#pass
#fragment
uniform sampler2D _MainTex, _VolumetricLightTex;
void main() { fragColor = texture(_MainTex, uv) + vec4(texture(_VolumetricLightTex, uv).rgb, 0.0); }
