#shader Custom/MainPlayer
#include "character.glsl"

#vertex
// The mesh, grown along its normals. Its inside, which is all that is drawn, shows as a line around it.
void PlaceShell(float width) {
    Place();
    gl_Position = _ViewProjection * vec4(position + normalize(normal) * width, 1.0);
}

#pass UniversalForward
#vertex
void main() { Place(); }
#fragment
void main() { fragColor = vec4(CharacterColor(), 1.0); }

#pass OutLine
#cull front
#vertex
void main() { PlaceShell(0.025); }
#fragment
void main() { fragColor = vec4(0.14, 0.09, 0.12, 1.0); }

#pass DialogOutLine
#cull front
#vertex
void main() { PlaceShell(0.06); }
#fragment
void main() { fragColor = vec4(1.6, 1.3, 0.6, 1.0); }
