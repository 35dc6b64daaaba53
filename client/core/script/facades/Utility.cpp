#include "client/core/script/facades/Utility.h"

#include "client/core/script/LuaClient.h"
#include "client/core/script/facades/ScriptUtils.h"
#include "engine/base/Hashes.h"
#include "engine/device/Processes.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace lumora::ZEVuve {

using namespace engine;

std::string Utility::UserMd5(const std::string& text) {
    return Md5Hex(text);
}

std::pair<int, int> Utility::GetScreenResolution() {
    return {Screen::Width(), Screen::Height()};
}

std::string Utility::GetOSVersion() {
    return SystemInfo::OperatingSystemVersion();
}

void Utility::StartProcess(const std::string& path) {
    OpenWithSystem(path);
}

void Utility::GCCollect() {
    if (ScriptState* state = LuaClient::GetMainState()) state->CollectAll();
}

void Utility::SetParent(SceneObject* object, SceneObject* parent, bool reset) {
    if (!object || !parent || object->Parent().Get() == parent) return;
    const Ref<Transform> transform = object->GetTransform();
    // Set again in either case, because a rect transform would follow its anchors in the new parent.
    const Vec3 position = reset ? Vec3() : transform->LocalPosition();
    object->SetParent(parent, false);
    transform->SetLocalPosition(position);
    if (!reset) return;
    transform->SetLocalRotation(Quat());
    transform->SetLocalScale(Vec3(1));
}

Ref<Transform> Utility::SearchHierarchyForTransform(const Transform* start, const std::string& name) {
    if (!start || name.empty()) return start;
    Ref<Transform> found;
    start->Owner().Walk(Inactive::Included, [&](SceneObject& object) {
        if (!found && object.Name() == name) found = object.GetTransform();
    });
    return found;
}

bool Utility::HasChild(const SceneObject* object, const std::string& path) {
    return object && object->FindChild(path);
}

void Utility::SetEnableColor(SceneObject& object, bool enable, bool keepHitTarget) {
    for (const Ref<Image>& image : object.GetComponentsInChildren<Image>(Inactive::Included)) {
        ScriptUtils::SetImageGray(image.Get(), enable);
        if (!keepHitTarget) image->receivesHits = enable;
    }
    for (const Ref<Button>& button : object.GetComponentsInChildren<Button>(Inactive::Included)) {
        button->SetEnabled(enable);
    }
}

}  // namespace lumora::ZEVuve
