// A character on a screen, with its own flat shadow: on the floor at the height `high`, leaning back by `posZ`.
#shader Custom/Object_UIshadow
#queue transparent
#property high 0
#property posZ 0.5
#include "character.glsl"

#pass
#blend alpha
#cull off
#depthWrite off
#stencil notEqual 128 replace 128 128
#vertex
uniform float high, posZ;
void main() {
    Place();
    gl_Position = _ViewProjection * vec4(position.x, high, position.z + (position.y - high) * posZ, 1.0);
}
#fragment
void main() { fragColor = vec4(0.0, 0.0, 0.0, 0.35); }

#pass UniversalForward
#vertex
void main() { Place(); }
#fragment
void main() { fragColor = vec4(CharacterColor(), 1.0); }
