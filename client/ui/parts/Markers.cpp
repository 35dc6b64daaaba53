/*
 * Registers the stored fields of marker components, so that templates can carry their values; it
 * adds no behaviour.
 */
#include "client/ui/parts/Markers.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void UITitle::Describe(TypeBuilder<UITitle>& type) {
    type.Field("type", &UITitle::type, Stored);
}

void MaskBg::Describe(TypeBuilder<MaskBg>& type) {
    type.Field("flag", &MaskBg::flag, Stored);
}

void RelevanceAssetsScript::Describe(TypeBuilder<RelevanceAssetsScript>& type) {
    type.Field("assets", &RelevanceAssetsScript::assets, Stored);
}

// It has no fields of its own, but naming the base keeps those of a text label.
void TextAlignLayout::Describe(TypeBuilder<TextAlignLayout>& type) {
    type.Base<TextLabel>();
}

}  // namespace lumora
