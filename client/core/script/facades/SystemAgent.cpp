#include "client/core/script/facades/SystemAgent.h"

#include "client/core/script/facades/Utility.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

using ZEVuve::Utility;

namespace {

Ref<Transform> SearchFromObject(const SceneObject& start, const std::string& name) {
    return Utility::SearchHierarchyForTransform(&start.GetTransform(), name);
}

void SetEnableColorOfOwner(const Component& component, bool enable, bool keepHitTarget) {
    Utility::SetEnableColor(component.Owner(), enable, keepHitTarget);
}

}  // namespace

void SystemAgent::Describe(TypeBuilder<SystemAgent>& type) {
    type.StaticMethod("UserMd5", &Utility::UserMd5)
        .StaticMethod("screenResolution", &Utility::GetScreenResolution)
        .StaticMethod("SetParent", &Utility::SetParent, {false})
        .StaticMethod("GCCollect", &Utility::GCCollect)
        .StaticMethod("SearchHierarchyForTransform", &Utility::SearchHierarchyForTransform)
        .StaticMethod("SearchHierarchyForTransform", &SearchFromObject)
        .StaticMethod("setEnableColor", &Utility::SetEnableColor, {false})
        .StaticMethod("setEnableColor", &SetEnableColorOfOwner, {false})
        .StaticMethod("HasChild", &Utility::HasChild)
        .StaticMethod("GetWindwosOsVersion", &Utility::GetOSVersion)  // Spelled as scripts call it.
        .StaticMethod("OpenFile", &Utility::StartProcess);
}

}  // namespace lumora
