#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/settings/LayerManager.h"
#include "client/ui/parts/UIChildObjects.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace lumora {

using namespace engine;

namespace {

Ref<Component> ComponentNamed(const SceneObject& object, const std::string& typeName) {
    const Type* type = Type::Find(typeName);
    return type ? object.GetComponent(*type) : nullptr;
}

Value ChildByTypeName(const SceneObject& object, const std::string& path, const std::string& typeName) {
    const Ref<SceneObject> child = object.FindChild(path);
    return child && !typeName.empty() ? ToValue(ComponentNamed(*child, typeName)) : ToValue(child);
}

Value ChildByType(const SceneObject& object, const std::string& name, const Type* type) {
    const UIChildObjects* table = name.empty() ? nullptr : object.FindComponent<UIChildObjects>();
    const Ref<SceneObject> listed = table ? table->GetByLuaKey(name) : nullptr;
    const Ref<SceneObject> child = listed ? listed : object.FindChild(name);
    return child && type ? ToValue(child->GetComponent(*type)) : ToValue(child);
}

bool IsBehaviour(const Component& component) {
    return dynamic_cast<const UiComponent*>(&component) ||
           !component.GetType().scriptName.starts_with("Engine.");
}

}  // namespace

void ScriptUtils::DescribeHierarchy(Builder& type) {
    type.StaticMethod("FindTr", &FindTr)
        .StaticMethod("FindGo", &FindGo)
        .StaticMethod("GetChild", &GetChild)
        .StaticMethod("SetActive", &SetActive)
        .StaticMethod("SetPop", &SetPop)
        .StaticMethod("SetSiblingIndex", &SetSiblingIndex)
        .StaticMethod("SetObjSibling", &SetSiblingIndex)
        .StaticMethod("GetSiblingIndex", &GetSiblingIndex)
        .StaticMethod("CloneObjWithCanvas", &CloneObjWithCanvas)
        .StaticMethod("GetBehaviourByComponentName", &GetBehaviourByComponentName)
        .StaticMethod("GetOrAddComponent", &GetOrAddComponent);
}

Ref<Transform> ScriptUtils::FindTr(const SceneObject& object, const std::string& path) {
    const Ref<SceneObject> child = object.FindChild(path);
    return child ? &child->GetTransform() : nullptr;
}

Ref<SceneObject> ScriptUtils::FindGo(const SceneObject& object, const std::string& path) {
    return object.FindChild(path);
}

Value ScriptUtils::GetChild(const SceneObject* object, const std::string& name, const Value& type) {
    if (!object) return {};
    if (const auto* typeName = type.If<std::string>()) return ChildByTypeName(*object, name, *typeName);
    return ChildByType(*object, name, FromValue<const Type*>(type));
}

void ScriptUtils::SetActive(Transform& transform, bool active) {
    if (transform.Owner().IsActiveSelf() != active) transform.Owner().SetActive(active);
}

void ScriptUtils::SetPop(SceneObject& object) {
    object.SetSiblingIndex(std::numeric_limits<int>::max());
}

void ScriptUtils::SetSiblingIndex(SceneObject* object, int index) {
    if (object && index >= 0) object->SetSiblingIndex(index);
}

int ScriptUtils::GetSiblingIndex(const SceneObject* object) {
    return object ? object->SiblingIndex() : -1;
}

Ref<SceneObject> ScriptUtils::CloneObjWithCanvas(const SceneObject& object) {
    const RectTransform& original = RectTransform::Require(object);
    const auto holder = SceneObject::New("canvasObj", object.Parent());
    holder->SetLayer(LayerManager::UI_Layer());
    const auto place = holder->AddComponent<RectTransform>();
    holder->AddComponent<Canvas>();
    place->SetAnchors(original.AnchorMin(), original.AnchorMax());
    place->SetAnchoredPosition(original.AnchoredPosition());
    return object.Clone(holder);
}

Ref<Component> ScriptUtils::GetBehaviourByComponentName(const SceneObject& object,
                                                        const std::string& typeName) {
    const Ref<Component> component = ComponentNamed(object, typeName);
    return component && IsBehaviour(*component) ? component : nullptr;
}

Ref<Component> ScriptUtils::GetOrAddComponent(SceneObject& object, const Type& type) {
    const Ref<Component> existing = object.GetComponent(type);
    return existing ? existing : object.AddComponent(type);
}

}  // namespace lumora
