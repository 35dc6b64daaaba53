// A ball of glass that shows the grabbed scene, bent. It is drawn only while the grab is on.
#shader Gallery/Crystal
#queue transparent
varying vec3 inView;

#pass UseColorTexture
#vertex
void main() {
    inView = mat3(_View) * NormalToWorld(a_Normal);
    gl_Position = ObjectToClip(a_Position);
}

#fragment
uniform sampler2D _CameraOpaqueTexture;
void main() {
    vec3 facing = normalize(inView);
    vec3 behind = texture(_CameraOpaqueTexture, ScreenUv() - facing.xy * 0.16).rgb * vec3(0.85, 0.97, 1.0);
    float glint = pow(max(dot(facing, normalize(vec3(-0.4, 0.6, 0.7))), 0.0), 90.0);
    fragColor = vec4(behind + 0.6 * pow(1.0 - abs(facing.z), 3.0) + glint, 1.0);
}
