// Shows the still picture that a camera last kept.
#shader Gallery/Photo
varying vec2 uv;

#pass
#vertex
void main() {
    uv = a_Uv0;
    gl_Position = ObjectToClip(a_Position);
}

#fragment
uniform sampler2D _CameraSingleFrameTexture;
void main() { fragColor = texture(_CameraSingleFrameTexture, uv) * 0.9; }
