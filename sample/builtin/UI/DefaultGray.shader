// A UI picture that turns grey where the vertex colour's green is 0, and looks as usual where it is 1. A picture
// whose alpha comes in a texture of its own keeps its shape.
#shader UI/DefaultGray
#queue transparent
#property _AlphaTex white
#blend alpha
#pass
#vertex
#include <ui>
#fragment
#include <ui>
uniform sampler2D _AlphaTex;
void main() {
    vec4 color = texture(_MainTex, uv);
    color.a *= texture(_AlphaTex, uv).r;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(vec3(grey * 0.8), color.rgb, tint.g), color.a * tint.a);
}
