#include "client/resources/bundles/EmojiAtlasTable.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void EmojiData::Describe(TypeBuilder<EmojiData>& type) {
    type.Constructor<>()
        .Field("name", &EmojiData::name, Stored | Scripted)
        .Field("key", &EmojiData::key, Stored | Scripted)
        .Field("frames", &EmojiData::frames, Stored | Scripted)
        .Field("x", &EmojiData::x, Stored | Scripted)
        .Field("y", &EmojiData::y, Stored | Scripted)
        .Field("size", &EmojiData::size, Stored | Scripted);
}

void EmojiAtlasTable::Describe(TypeBuilder<EmojiAtlasTable>& type) {
    type.Constructor<>().Field("infos", &EmojiAtlasTable::infos, Stored | Scripted);
}

}  // namespace lumora
