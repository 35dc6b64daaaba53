#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace lumora {

struct EmojiData {
    static void Describe(engine::TypeBuilder<EmojiData>& type);

    std::string name;  ///< For authors.
    std::string key;   ///< The token as texts have it, braces included: "{smile}".
    int frames = 0;    ///< Only the scripts read it.
    float x = 0;       ///< The cell's lower left corner and side, in the atlas's texture coordinates.
    float y = 0;
    float size = 0;
};

/// Where each emoji lies in the emoji atlas. Its source file ends in ".emoji.json".
class EmojiAtlasTable : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<EmojiAtlasTable>& type);

    std::vector<EmojiData> infos;
};

}  // namespace lumora
