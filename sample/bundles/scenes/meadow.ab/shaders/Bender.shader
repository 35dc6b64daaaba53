// Draws into the bend map: red and blue push along x and z, green presses down. No camera draws these passes' tags.
// A square pushes outwards from its middle; with TRACK a ribbon only presses, as hard as its alpha says.
#shader Meadow/Bender
#keywords TRACK
#cull off
varying vec2 uv;
varying float strength;

#vertex
void main() {
    uv = a_Uv0 * 2.0 - 1.0;
    strength = a_Color.a;
    gl_Position = ObjectToClip(a_Position);
}

#fragment
void main() {
#ifdef TRACK
    fragColor = vec4(0.5, 1.0, 0.5, strength * (1.0 - uv.y * uv.y));
#else
    vec2 push = 0.5 + 0.5 * uv / max(length(uv), 0.2);
    fragColor = vec4(push.x, 1.0, push.y, smoothstep(1.0, 0.2, length(uv)));
#endif
}

#pass Bend
#pass BendBlended
#blend alpha
