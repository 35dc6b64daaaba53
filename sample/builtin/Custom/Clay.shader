// Takes the place of every opaque material, to show bare shapes and light.
#shader Custom/Clay
#include <lighting>
#include "placed.glsl"

#pass
#depthOffset -1 -1
#vertex
void main() { Place(); }

#fragment
void main() { fragColor = vec4(vec3(0.8, 0.62, 0.52) * Lighting(position, normalize(normal)), 1.0); }
