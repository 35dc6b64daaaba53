// Blurs across, and then up and down.
#shader Custom/BackBlur

#fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

vec4 Blurred(vec2 center, vec2 direction) {
    vec2 texel = direction * _MainTex_TexelSize.xy;
    return texture(_MainTex, center) * 0.23
         + (texture(_MainTex, center + texel * 1.4) + texture(_MainTex, center - texel * 1.4)) * 0.27
         + (texture(_MainTex, center + texel * 3.3) + texture(_MainTex, center - texel * 3.3)) * 0.115;
}

#pass
#fragment
void main() { fragColor = Blurred(uv, vec2(1.0, 0.0)); }

#pass
#fragment
void main() { fragColor = Blurred(uv, vec2(0.0, 1.0)); }
