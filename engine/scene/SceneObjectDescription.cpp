/*
 * Registers what can be reached by name on a scene object: static lookups, properties and methods.
 * A property given one function can only be read and one given two can also be written, so the
 * parent and the active state change through SetParent and SetActive instead. The component
 * searches go through helpers, since the wanted type arrives as a value at run time and not as a
 * template argument.
 */
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Gathers components of every kind first and then drops those whose own type fails the test, which
// keeps the order of the search. Without a match the vector is empty.
std::vector<Ref<Component>> ComponentsBelow(SceneObject& root, const Type& type, bool includeInactive) {
    auto found =
        root.GetComponentsInChildren<Component>(includeInactive ? Inactive::Included : Inactive::Skipped);
    std::erase_if(found, [&](const Ref<Component>& component) { return !component->GetType().Is(type); });
    return found;
}

// Does the full search even for a single result; null when nothing matches.
Ref<Component> FirstComponentBelow(SceneObject& root, const Type& type, bool includeInactive) {
    const auto found = ComponentsBelow(root, type, includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

// The braces after a method hold defaults for its last parameters: SetParent keeps the world
// place, and the component searches skip inactive objects.
void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.StaticMethod("New", &SceneObject::New)
        .StaticMethod("Find", &SceneObject::Find)
        .StaticMethod("FindWithTag", &SceneObject::FindWithTag)
        .Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("path", &SceneObject::Path)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("activeSelf", &SceneObject::IsActiveSelf)
        .Property("isActive", &SceneObject::IsActive)
        .Property("transform", &SceneObject::GetTransform)
        .Property("parent", &SceneObject::Parent)
        .Property("children", &SceneObject::Children)
        .Property("childCount", &SceneObject::ChildCount)
        .Property("siblingIndex", &SceneObject::SiblingIndex, &SceneObject::SetSiblingIndex)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("SetParent", &SceneObject::SetParent, {true})
        .Method("Child", &SceneObject::Child)
        .Method("FindChild", &SceneObject::FindChild)
        .Method("AddComponent",
                [](SceneObject& self, const Type& wanted) { return self.AddComponent(wanted); })
        .Method("GetComponent",
                [](SceneObject& self, const Type& wanted) { return self.GetComponent(wanted); })
        .Method("GetComponentInChildren", &FirstComponentBelow, {false})
        .Method("GetComponentsInChildren", &ComponentsBelow, {false})
        .Method("SendMessage", &SceneObject::SendMessage)
        .Method("Clone", [](SceneObject& self, Ref<SceneObject> parent) { return self.Clone(parent); })
        .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
        .Method("DestroyAfter", &SceneObject::DestroyAfter);
}

}  // namespace engine
