/*
 * Exposes a text asset to reflection with its raw bytes and its text, which is decoded again on
 * each read.
 */
#include "engine/assets/TextAsset.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    type.Constructor<std::string>().Property("bytes", &TextAsset::Bytes).Property("text", &TextAsset::Text);
}

std::string TextAsset::Text() const {
    return DecodeText(bytes);
}

}  // namespace engine
