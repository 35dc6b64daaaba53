// The usual vertex stage: a vertex where its object puts it.
varying vec2 uv;
varying vec3 position, normal;

#ifdef VERTEX
void Place() {
    uv = a_Uv0;
    position = ObjectToWorld(a_Position);
    normal = NormalToWorld(a_Normal);
    gl_Position = ObjectToClip(a_Position);
}
#endif
