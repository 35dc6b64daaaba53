// The depth of the opaque objects. Without a depth texture everything reads as being at the far plane.
uniform highp sampler2D _CameraDepthTexture;

bool IsSky(vec2 screenUv) {
    return texture(_CameraDepthTexture, screenUv).r >= 1.0;
}

// The distance in front of the camera.
float SceneDepth(vec2 screenUv) {
    float z = texture(_CameraDepthTexture, screenUv).r * 2.0 - 1.0;
    return (z * _Projection[3][3] - _Projection[3][2]) / (z * _Projection[2][3] - _Projection[2][2]);
}
