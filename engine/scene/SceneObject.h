#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class Inactive { Skipped, Included };

/// A node of the scene: a name, a place, components and children. Callbacks may change or destroy any of
/// it at any time. Main thread only.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// An active object at the origin of its parent, or at the root of the current scene.
    static Ref<SceneObject> New(std::string name, Ref<SceneObject> parent = {});
    /// A root outside every scene. Nothing in it is active or found by name, and no callback runs, until it
    /// is woken or given a parent. Templates stay so for good.
    static Ref<SceneObject> NewDormant(std::string name);
    /// Brings dormant roots into the current scene, all of them before the first callback.
    static void Wake(std::span<const Ref<SceneObject>> roots);

    /// An active object by its name, or by a path that ends in it ("Panel/Title"; from a root when it
    /// begins with "/"). Of several, the one that has been active the longest.
    static Ref<SceneObject> Find(std::string_view nameOrPath);
    /// The first active object with the tag. This walks the scene.
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    /// The components of a type on all active objects. This walks the scene.
    template <class T>
    static std::vector<Ref<T>> FindComponents();
    /// Like `Children`, valid until the hierarchy changes.
    static std::span<SceneObject* const> Roots();

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// Its own switch, and whether that and those of all its ancestors are on.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool activate);

    Transform& GetTransform() const { return *transform; }

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Becomes the last child; none makes it a root. Without `keepWorldPlace` its local place is kept.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPlace = true);
    /// Valid until the children change: copy it for a loop that runs callbacks.
    std::span<SceneObject* const> Children() const { return children.InOrder(); }
    int ChildCount() const { return children.count; }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const;
    /// By a path below this object, inactive ones too. ".." goes up, and the empty path is the object.
    Ref<SceneObject> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);
    /// Visits the object and those below it, parents first. The visitor must leave the hierarchy alone.
    void Walk(Inactive inactive, const std::function<void(SceneObject&)>& visit);

    /// `configure` sets the fields that `OnCreate`, which runs before this returns, needs.
    template <class T>
    Ref<T> AddComponent(const std::type_identity_t<std::function<void(T&)>>& configure = {});
    Ref<Component> AddComponent(const Type& type);
    template <class T>
    Ref<T> GetOrAddComponent();

    /// The transform comes first. Valid until the components change.
    std::span<Component* const> Components() const { return components; }
    /// The first component that is a `T`, which may also be an interface; null when there is none.
    template <class T>
    T* FindComponent() const;
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    Ref<Component> GetComponent(const Type& type) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// These two begin with the object itself, even when it is inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skipped);
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skipped);
    /// On the object itself or the nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetComponentInParents() const;

    /// Calls the described method of that name on each component of an active object that has one; a method
    /// without parameters ignores the argument. Errors are logged. False when there was no receiver.
    bool SendMessage(std::string_view method, const Value& argument = {});

    /// Copies the object, its children and their stored members; references within it point into the copy.
    /// The copy keeps the local place and is named "...(Clone)". `prepare` runs before its callbacks.
    Ref<SceneObject> Clone(Ref<SceneObject> newParent = {},
                           const std::function<void(SceneObject&)>& prepare = {}) const;
    /// The same copy, left dormant and under the same name.
    Ref<SceneObject> CloneDormant() const;

    /// Keeps this object's root when another scene is loaded.
    void KeepAcrossScenes();

    /// Disables and destroys the components and the children at once.
    void Destroy() override;
    void DestroyAfter(float seconds);

private:
    friend class Component;
    friend class Scenes;
    friend class Transform;
    struct World;

    /// Linked, so that any member leaves in constant time; the array is made when it is asked for.
    struct Siblings {
        SceneObject* first = nullptr;
        SceneObject* last = nullptr;
        int count = 0;
        mutable std::vector<SceneObject*> array;

        void Insert(SceneObject& object, SceneObject* before);
        void Remove(SceneObject& object);
        std::span<SceneObject* const> InOrder() const;
    };

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Object> component, const Type& type);
    Component& ReplaceTransform(std::unique_ptr<Object> successor);
    void Forget(Component& component);
    void Unlink();
    void Link(SceneObject* newParent);
    void Notify(void (Component::*callback)());
    void NotifyParentChanged();
    void RefreshActive();
    void UpdateActiveFlags();
    static void SettleChangedSince(size_t mark);
    void EnterNameIndex();
    void LeaveNameIndex();
    bool PathEndsWith(std::string_view path) const;

    std::string name;
    std::string tag = "Untagged";
    Transform* transform = nullptr;
    std::vector<Component*> components;

    SceneObject* parent = nullptr;
    Siblings children;
    Siblings* siblings = nullptr;  ///< The list that holds this object; null while it is a dormant root.
    SceneObject* previousSibling = nullptr;
    SceneObject* nextSibling = nullptr;
    mutable int siblingIndex = 0;  ///< Good while the list's array is.

    // The ring of the active objects that share a name.
    SceneObject* previousNamesake = nullptr;
    SceneObject* nextNamesake = nullptr;

    int scene = 0;  ///< Of a root.
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool ending = false;
};

template <class T>
std::vector<Ref<T>> SceneObject::FindComponents() {
    std::vector<Ref<T>> found;
    for (SceneObject* root : Roots()) {
        if (!root->active) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> SceneObject::AddComponent(const std::type_identity_t<std::function<void(T&)>>& configure) {
    Component& component = Attach(std::make_unique<T>(), TypeOf<T>());
    if (configure) configure(static_cast<T&>(component));
    component.Settle();
    return static_cast<T*>(&component);
}

template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
}

template <class T>
T* SceneObject::FindComponent() const {
    for (Component* component : components) {
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    for (Component* component : components) {
        if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) {
    Ref<T> found;
    Walk(inactive, [&](SceneObject& object) {
        if (!found) found = object.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) {
    std::vector<Ref<T>> found;
    Walk(inactive, [&](SceneObject& object) {
        for (const Ref<T>& component : object.GetComponents<T>()) found.push_back(component);
    });
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParents() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (T* match = object->FindComponent<T>()) return match;
    }
    return {};
}

}  // namespace engine
