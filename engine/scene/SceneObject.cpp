// The life of an object: creation, names, activation and destruction.
#include "engine/scene/SceneObject.h"

#include "engine/scene/Layers.h"
#include "engine/scene/SceneWorld.h"

namespace engine {

Ref<SceneObject> SceneObject::New(std::string name, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = NewDormant(std::move(name));
    object->SetParent(parent, false);
    return object;
}

Ref<SceneObject> SceneObject::NewDormant(std::string name) {
    const auto object = engine::Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object->transform = Create<Transform>().Get();
    object->transform->owner = object.Get();
    // A plain transform has no callbacks, which spares every object three queues and a start.
    object->transform->queuePlaces.fill(Component::Lacking);
    object->transform->started = true;
    object->components.push_back(object->transform);
    return object;
}

void SceneObject::Wake(std::span<const Ref<SceneObject>> roots) {
    // Only entries added after this mark are settled here; those before it belong to a call
    // further up the stack.
    const size_t mark = World::Get().unsettled.size();
    for (const Ref<SceneObject>& root : roots) {
        // A root that already stands in a list is in a scene or has a parent, and stays where it
        // is.
        if (root->siblings) continue;
        root->scene = World::Get().currentScene;
        root->Link(nullptr);
        root->UpdateActiveFlags();
    }
    SettleChangedSince(mark);
}

Ref<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
    const auto& index = World::Get().activeByName;
    // "Panel/Title" looks up "Title". Without a slash, `rfind` gives `npos`, which plus 1 wraps to
    // 0 and leaves the whole name.
    const auto entry = index.find(nameOrPath.substr(nameOrPath.rfind('/') + 1));
    if (entry == index.end() || !entry->second) return {};
    const SceneObject* candidate = entry->second;
    do {
        if (candidate->PathEndsWith(nameOrPath)) return candidate;
        candidate = candidate->nextNamesake;
    } while (candidate != entry->second);
    return {};
}

bool SceneObject::PathEndsWith(std::string_view path) const {
    const size_t slash = path.rfind('/');
    if (path.substr(slash + 1) != name) return false;
    if (slash == std::string_view::npos) return true;
    // For "/Panel/Title", "Title" matches here and the parent is asked for "/Panel". There the
    // slash is at 0, so "Panel" must also be a root.
    return slash == 0 ? !parent : parent && parent->PathEndsWith(path.substr(0, slash));
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    for (SceneObject* root : Roots()) {
        root->Walk(Inactive::Skipped, [&](SceneObject& object) {
            // The walk cannot be cut short, so `found` guards the first match. The root is visited
            // even when inactive, hence the test of `active`.
            if (!found && object.active && object.tag == tag) found = object;
        });
        if (found) break;
    }
    return found;
}

void SceneObject::SetName(std::string newName) {
    // The index is keyed by `name`, so the object leaves its ring while it still has the old one.
    if (active) LeaveNameIndex();
    World::Get().DropNameIfUnused(name);
    name = std::move(newName);
    if (active) EnterNameIndex();
}

void SceneObject::EnterNameIndex() {
    SceneObject*& oldest = World::Get().activeByName[name];
    // The first of a name forms a ring of one. Later ones go in just before the oldest, which is
    // the end of the ring, so following `nextNamesake` goes from longest active to newest.
    if (!oldest) oldest = previousNamesake = nextNamesake = this;
    nextNamesake = oldest;
    previousNamesake = oldest->previousNamesake;
    previousNamesake->nextNamesake = oldest->previousNamesake = this;
}

void SceneObject::LeaveNameIndex() {
    SceneObject*& oldest = World::Get().activeByName[name];
    // The next in age takes over. The last to leave keeps the key with a null entry, which `Find`
    // allows for, until `DropNameIfUnused`.
    if (oldest == this) oldest = nextNamesake == this ? nullptr : nextNamesake;
    previousNamesake->nextNamesake = nextNamesake;
    nextNamesake->previousNamesake = previousNamesake;
}

void SceneObject::SetLayer(int newLayer) {
    Layers::RequireValid(newLayer);
    layer = newLayer;
}

void SceneObject::SetActive(bool activate) {
    activeSelf = activate;
    RefreshActive();
}

// All flags are right before the first callback runs, so a callback sees, and may change, a settled scene.
void SceneObject::RefreshActive() {
    const size_t mark = World::Get().unsettled.size();
    UpdateActiveFlags();
    SettleChangedSince(mark);
}

void SceneObject::UpdateActiveFlags() {
    // A root is active only while it stands in a list, which keeps dormant trees inactive whatever
    // their own switches say.
    const bool shouldBeActive = activeSelf && !ending && (parent ? parent->active : siblings != nullptr);
    // Children depend on their ancestors only through this flag, so when it stays the same the
    // whole subtree does too.
    if (shouldBeActive == active) return;
    active = shouldBeActive;
    active ? EnterNameIndex() : LeaveNameIndex();
    auto& unsettled = World::Get().unsettled;
    unsettled.insert(unsettled.end(), components.begin(), components.end());
    for (SceneObject* child = children.first; child; child = child->nextSibling) child->UpdateActiveFlags();
}

// The list works as a stack. A callback that changes flags marks the current end, settles what it
// added and cuts back to its mark, leaving the outer entries intact. The index is needed because
// such additions can move the array.
void SceneObject::SettleChangedSince(size_t mark) {
    auto& unsettled = World::Get().unsettled;
    for (size_t i = mark; i < unsettled.size(); ++i) unsettled[i]->Settle();
    unsettled.resize(mark);
}

void SceneObject::KeepAcrossScenes() {
    Root().scene = World::KeptScene;
}

void SceneObject::Destroy() {
    // Callbacks below may call this again for the same object; the second call returns at once.
    if (std::exchange(ending, true)) return;
    // With `ending` set, this turns the whole subtree inactive before any component is finished.
    RefreshActive();
    const auto isUnfinished = [](const Component* component) { return !component->ending; };
    // `Finish` can run callbacks that change the list, so each step searches again from the front
    // and does not advance an old iterator.
    for (auto next = components.begin(); next != components.end();
         next = std::ranges::find_if(components, isUnfinished)) {
        (*next)->Finish();
    }
    // A child that is already ending is the one whose callback is destroying this object.
    while (SceneObject* child = children.first) child->ending ? child->Unlink() : child->Destroy();

    SceneObject* formerParent = parent;
    Unlink();
    World::Get().DropNameIfUnused(name);
    // The qualified calls bypass overrides; for this object a plain `Destroy` would come back to
    // this method and return at the first line.
    for (Component* component : components) component->Object::Destroy();
    Object::Destroy();
    if (formerParent) formerParent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::DestroyAfter(float seconds) {
    // The transform holds the delayed call because every object has one; `ReplaceTransform` hands
    // its routines on to a successor.
    transform->CallAfter(seconds, [this] { Destroy(); });
}

}  // namespace engine
