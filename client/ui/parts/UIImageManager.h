#pragma once

#include <string>
#include <vector>

#include "client/core/util/SerializableDictionary.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

struct UIImageData {
    static void Describe(engine::TypeBuilder<UIImageData>& type);

    engine::Ref<engine::SceneObject> uiRoot;
    std::string uiPath;
};

/// Lists the pictures that a screen shows, for authoring tools.
class UIImageManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIImageManager>& type);

    // Templates carry these two for the tools.
    std::vector<engine::Ref<engine::SceneObject>> uiList;
    std::vector<UIImageData> UIImageDataArray;
    /// From an image's path below this object, in double quotes, to the name of its picture.
    SerializableDictionary<std::string, std::string> path2ImageDic;

    /// Lists the active images anew. Throws when two have the same path.
    void Refresh();

private:
    std::string PathOf(const engine::SceneObject& object) const;
};

}  // namespace lumora
