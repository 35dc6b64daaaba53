// An object's components: adding, messages and cloning.
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/Storage.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Pairs each object and component of a hierarchy with its copy.
class Cloning {
public:
    // Builds the copy's structure, parents first, and records each pair. Since `copy` hangs below
    // a dormant root, nothing added here becomes active yet.
    void Mirror(const SceneObject& original, SceneObject& copy) {
        copies[original.Id().slot] = {&original, &copy};
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        for (const Component* component : original.Components()) {
            const Component& twin = TwinOn(copy, component->GetType());
            copies[component->Id().slot] = {component, &twin};
            components.emplace_back(component, &twin);
        }
        for (const SceneObject* child : original.Children())
            Mirror(*child, *SceneObject::New(child->Name(), copy));
    }

    // Runs after the whole hierarchy is mirrored, because a member may refer to an object that
    // comes later in it. A reference to something outside the hierarchy stays as it is.
    void CopyStoredMembers() const {
        const ReferenceMap map = [&](ObjectId id) {
            const auto found = copies.find(id.slot);
            // The slot finds the entry, and the comparison of whole ids keeps an id that merely
            // shares the slot from being mapped.
            return found != copies.end() && found->second.first->Id() == id ? found->second.second->Id() : id;
        };
        for (const auto& [original, twin] : components) CopyFields(original->Id(), twin->Id(), map);
    }

private:
    /// A component that came as another's requirement is taken before a new one is added.
    const Component& TwinOn(SceneObject& copy, const Type& type) {
        for (const Component* present : copy.Components()) {
            // `taken` gives each component of the copy to one original only. With two of a type,
            // the second original cannot pair with the first one's twin and goes on to another or
            // a new one.
            if (&present->GetType() == &type && taken.insert(present).second) return *present;
        }
        return **taken.insert(copy.AddComponent(type).Get()).first;
    }

    using Pair = std::pair<const Object*, const Object*>;
    std::unordered_map<uint32_t, Pair> copies;
    std::vector<Pair> components;
    std::unordered_set<const Component*> taken;
};

// The receiver is itself the first parameter, so an overload that takes an argument has more than
// one. Sending 5 to a method without parameters passes the receiver alone, and so does an argument
// of none.
void Deliver(const Method& method, const Component& receiver, const Value& argument) {
    const Value arguments[] = {receiver.Id(), argument};
    const auto takesArgument = [](const Callable& overload) { return overload.parameters.size() > 1; };
    const bool withArgument = std::ranges::any_of(method.overloads, takesArgument) && !argument.IsNone();
    const std::span given(arguments, withArgument ? 2 : 1);
    // A call needs room for its results, though a message discards them.
    Value results[Callable::MaxResults];
    method.Choose(given).Call(given, results);
}

}  // namespace

Ref<Component> SceneObject::AddComponent(const Type& type) {
    // Refuses types that cannot be made, those that are not components, and the bare `Component`
    // itself.
    if (!type.makeObject || !type.Is(TypeOf<Component>()) || &type == &TypeOf<Component>()) {
        throw Error("a {} cannot be added to an object", type.name);
    }
    Component& component = Attach(type.makeObject(), type);
    component.Settle();
    return component;
}

// Leaves the new component unsettled, so that the caller can set its fields before `Settle`.
// Requirements, including those of base types, are added and settled first.
Component& SceneObject::Attach(std::unique_ptr<Object> component, const Type& type) {
    for (const Type* kind = &type; kind; kind = kind->base) {
        for (const Type* needed : kind->requirements) {
            if (!GetComponent(*needed)) AddComponent(*needed);
        }
    }
    // Tested after the requirements, since their callbacks may have begun to destroy this object.
    if (ending) throw Error("{} is being destroyed and takes no {}", Path(), type.name);
    // An object has one transform, so another kind takes its place and is not appended.
    if (dynamic_cast<Transform*>(component.get())) return ReplaceTransform(std::move(component));

    auto& added = static_cast<Component&>(Object::Adopt(std::move(component)));
    added.owner = this;
    components.push_back(&added);
    return added;
}

Component& SceneObject::ReplaceTransform(std::unique_ptr<Object> successor) {
    const Object& wanted = *successor;
    // A present transform that is already of the wanted type, or of one derived from it, is kept
    // and the successor is dropped. Adding a plain `Transform` thus changes nothing.
    if (transform->GetType().Is(wanted.GetType()) || typeid(wanted) == typeid(*transform)) return *transform;

    Transform& former = *transform;
    // Taken out before `Finish` and given to the successor, so that pending calls such as that of
    // `DestroyAfter` survive the change.
    auto delayedCalls = std::exchange(former.routines, {});
    former.Finish();
    transform = &former.ReplaceWith(std::move(successor));
    transform->owner = this;
    transform->routines = std::move(delayedCalls);
    // The transform keeps the first place, which `Components` promises.
    components.front() = transform;
    transform->SetLocalRotation(former.LocalRotation());
    transform->SetLocalScale(former.LocalScale());
    transform->SetLocalPosition(former.LocalPosition());
    return *transform;
}

void SceneObject::Forget(Component& component) {
    std::erase(components, &component);
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const Component* component : components) {
        // Matches derived types too, so a requirement is met by any component that extends the
        // needed type.
        if (component->GetType().Is(type)) return component;
    }
    return {};
}

void SceneObject::Notify(void (Component::*callback)()) {
    // Callbacks may add or remove components, so the size is read anew at each step and no
    // iterator is held.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.created && !component.ending) Guarded([&] { (component.*callback)(); });
    }
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    bool received = false;
    // Goes through a copy of the list, as a method may change the components. Each turn checks
    // again that the object is active and the receiver alive, because an earlier one may have
    // ended either.
    for (const Component* receiver : std::vector(components)) {
        if (!active || !receiver->IsAlive()) continue;
        const Method* found = receiver->GetType().FindMethod(method);
        if (!found || found->isStatic) continue;
        // Set before the call, so a method that fails still counts as a receiver.
        received = true;
        Guarded([&] { Deliver(*found, *receiver, argument); });
    }
    return received;
}

Ref<SceneObject> SceneObject::CloneDormant() const {
    const Ref<SceneObject> copy = NewDormant(name);
    try {
        Cloning cloning;
        cloning.Mirror(*this, *copy);
        cloning.CopyStoredMembers();
    } catch (...) {
        // A copy that failed halfway is in no scene and has no other owner to remove it.
        copy->Destroy();
        throw;
    }
    return copy;
}

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> newParent,
                                    const std::function<void(SceneObject&)>& prepare) const {
    const Ref<SceneObject> copy = CloneDormant();
    try {
        copy->SetName(name + "(Clone)");
        if (prepare) prepare(*copy);
        // This is the step that brings the copy to life: without a parent it becomes a root of the
        // current scene. Name and `prepare` come earlier so that the first callback sees both.
        copy->SetParent(newParent, false);
    } catch (...) {
        // `prepare` or a callback may already have destroyed the copy before the error arrived.
        DestroyIfAlive(copy);
        throw;
    }
    return copy;
}

}  // namespace engine
