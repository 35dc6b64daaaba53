/*
 * Rebuilds, on request, a map from the paths of the images below an object to the names of their
 * sprites, leaving out images without a named one.
 */
#include "client/ui/parts/UIImageManager.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace lumora {

using namespace engine;

void UIImageData::Describe(TypeBuilder<UIImageData>& type) {
    type.Field("uiRoot", &UIImageData::uiRoot, Stored).Field("uiPath", &UIImageData::uiPath, Stored);
}

void UIImageManager::Describe(TypeBuilder<UIImageManager>& type) {
    type.Field("uiList", &UIImageManager::uiList, Stored)
        .Field("UIImageDataArray", &UIImageManager::UIImageDataArray, Stored);
}

void UIImageManager::Refresh() {
    path2ImageDic.Clear();
    for (const Ref<Image>& image : Owner().GetComponentsInChildren<Image>()) {
        const Ref<Sprite> picture = image->GetSprite();
        if (!picture || picture->Name().empty()) continue;
        const std::string path = '"' + PathOf(image->Owner()) + '"';
        // The map was cleared at the start, so a throw leaves it with the entries gathered before
        // the clash.
        if (path2ImageDic.ContainsKey(path)) throw Error("{} has two images at {}", Owner().Name(), path);
        path2ImageDic.Set(path, picture->Name());
    }
}

std::string UIImageManager::PathOf(const SceneObject& object) const {
    // Cuts off this object's path and one separator: if that path has 8 characters, the result
    // starts at position 9. The object itself has no such remainder, so its name stands in.
    return &object == &Owner() ? object.Name() : object.Path().substr(Owner().Path().size() + 1);
}

}  // namespace lumora
