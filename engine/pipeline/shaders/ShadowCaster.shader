#shader Engine/ShadowCaster

#pass ShadowCaster
#vertex
void main() { gl_Position = ObjectToClip(a_Position); }

#fragment
void main() {}
