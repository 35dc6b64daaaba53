#shader Engine/DebugLines

varying vec4 color;

#pass
#cull off

#vertex
void main() {
    color = a_Color;
    gl_Position = ObjectToClip(a_Position);
}

#fragment
void main() { fragColor = color; }
