// The vertex stage of a sky. What follows the include is the fragment stage, in which `skyDirection` is the
// direction of the pixel in the world, not yet of length 1.
varying vec3 skyDirection;

#vertex
void main() {
    vec2 corner = a_Position.xy * 2.0;
    vec3 inView = vec3(corner.x / _Projection[0][0], corner.y / _Projection[1][1], -1.0);
    skyDirection = inView * mat3(_View);
    gl_Position = vec4(corner, 1.0, 1.0);
}

#fragment
