// Chat text: glyphs from the font, and where the second texture coordinates are set, an emoji from `_EmojiTex`.
#shader UI/Emoji
#queue transparent
#blend alpha
#pass
#vertex
#include <ui>
#fragment
#include <ui>
uniform sampler2D _EmojiTex;
void main() {
    if (uv1 == vec2(0.0)) {
        fragColor = texture(_MainTex, uv) * tint;
    } else {
        fragColor = texture(_EmojiTex, uv1) * vec4(1.0, 1.0, 1.0, tint.a);
    }
}
