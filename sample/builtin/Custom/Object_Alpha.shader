// A character that fades. The first pass lays down its depth, so that it does not show its own insides.
#shader Custom/Object_Alpha
#queue transparent
#property _AlphaScale 1
#include "character.glsl"

#vertex
void main() { Place(); }

#pass
#colorMask none
#fragment
void main() {}

#pass UniversalForward
#blend alpha
#fragment
uniform float _AlphaScale;
void main() { fragColor = vec4(CharacterColor(), _AlphaScale); }
