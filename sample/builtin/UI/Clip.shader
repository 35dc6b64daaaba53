// A UI picture shown only inside `_SquareV` (left, bottom, right, top, as shares of the picture), which tweens
// move to wipe it in.
#shader UI/Clip
#queue transparent
#blend alpha
#property _SquareV 0 0 1 1
#pass
#vertex
#include <ui>
#fragment
#include <ui>
uniform vec4 _SquareV;
void main() {
    if (uv.x < _SquareV.x || uv.y < _SquareV.y || uv.x > _SquareV.z || uv.y > _SquareV.w) discard;
    fragColor = texture(_MainTex, uv) * tint;
}
