#shader Custom/Particles/Ghost
#queue transparent
#property _Color 1 1 1 1
#property _Alpha 1
#property _Multiple 1

// An afterimage: a flat colour that is densest at the outline.
varying vec3 position, normal;

#pass
#blend alpha
#depthWrite off

#vertex
void main() {
    position = ObjectToWorld(a_Position);
    normal = NormalToWorld(a_Normal);
    gl_Position = ObjectToClip(a_Position);
}

#fragment
uniform vec4 _Color;
uniform float _Alpha, _Multiple;

void main() {
    float outline = 1.0 - abs(dot(normalize(normal), normalize(_CameraPosition - position)));
    fragColor = vec4(_Color.rgb * _Multiple, _Color.a * _Alpha * (0.5 + outline));
}
