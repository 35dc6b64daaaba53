// White where the sky shows. It needs the depth texture: without one nothing hides the sun.
#shader Custom/ShaftOccluders

#pass
#fragment
#include <depth>
void main() { fragColor = vec4(IsSky(uv)); }
