/*
 * Every loader picks an element, either a component of its object or the object itself, and passes
 * it through one shared hand-over to a script function. Creation triggers the hand-over, and the
 * methods registered for scripts repeat it with the values that the fields hold by then. The
 * loading itself is left to the script function.
 */
#include "client/ui/localised/MultiLangLoaders.h"

#include "client/core/script/LuaClient.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void MultiLangLoader::Describe(TypeBuilder<MultiLangLoader>& type) {
    type.Field("LuaFunctionName", &MultiLangLoader::LuaFunctionName, Stored | Scripted)
        .Field("args", &MultiLangLoader::args, Stored | Scripted);
}

void MultiLangLoader::HandOver(Ref<Object> element, const std::string& name) const {
    if (!element) return;
    // The name is resolved at each call, so a new LuaFunctionName set by a script counts from the
    // next request on.
    const ScriptFunction function = LuaClient::GetFunction(LuaFunctionName);
    if (!function) return;
    Log::Info("{} loads \"{}\" for {}", LuaFunctionName, name, Owner().Name());
    function(element, name, args);
}

void MultiLangImage::Describe(TypeBuilder<MultiLangImage>& type) {
    type.Base<MultiLangLoader>()
        .Field("ImageName", &MultiLangImage::ImageName, Stored | Scripted)
        .Property("TargetImage", &MultiLangImage::TargetImage)
        .Method("LoadImageAsync", &MultiLangImage::LoadImageAsync);
}

Ref<Image> MultiLangImage::TargetImage() {
    // The image is looked up on first use and then kept. While there is none, each call searches
    // again, and HandOver gets an empty reference and returns.
    if (!image) image = Owner().GetComponent<Image>();
    return image;
}

void MultiLangEffectImage::Describe(TypeBuilder<MultiLangEffectImage>& type) {
    type.Base<MultiLangImage>();
}

void MultiLangFont::Describe(TypeBuilder<MultiLangFont>& type) {
    type.Base<MultiLangLoader>()
        .Field("FontName", &MultiLangFont::FontName, Stored | Scripted)
        .Property("TargetText", &MultiLangFont::TargetText)
        .Method("LoadFontAsync", &MultiLangFont::LoadFontAsync);
}

Ref<TextLabel> MultiLangFont::TargetText() {
    if (!text) text = Owner().GetComponent<TextLabel>();
    return text;
}

void MultiLangObject::Describe(TypeBuilder<MultiLangObject>& type) {
    type.Base<MultiLangLoader>()
        .Field("Name", &MultiLangObject::Name, Stored | Scripted)
        .Method("Put2Lua", &MultiLangObject::Put2Lua);
}

}  // namespace lumora
