// Parents, children and siblings.
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneWorld.h"

namespace engine {
namespace {

/// The walks over a hierarchy are recursive.
constexpr int MaxDepth = 500;

// Climbs from the parent to its root. Meeting the child on the way, or at the parent itself, means
// that the link would close a loop and every upward walk would run forever. The count covers the
// parent and all above it: 500 pass, the 501st throws.
void RequireRoomBelow(const SceneObject& parent, const SceneObject& child) {
    int depth = 0;
    for (Ref<SceneObject> above = parent; above; above = above->Parent()) {
        if (above.Get() == &child) throw Error("{} cannot become a child of itself", child.Path());
        if (++depth > MaxDepth) throw Error("objects cannot be nested more than {} deep", MaxDepth);
    }
}

/// The local scale that gives `worldScale`, on each axis where the parents allow it.
Vec3 ScaleToReach(const Transform& transform, Vec3 worldScale) {
    const Vec3 reached = transform.WorldScale();
    Vec3 scale = transform.LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        // With a local scale of 1 that reaches 2 in the world, a wanted 1 gives 1 * (1 / 2) = 0.5.
        // An axis that reaches 0 cannot be corrected by any factor and keeps its local scale, as
        // does one whose result overflows.
        const float corrected =
            reached[axis] == 0 ? scale[axis] : scale[axis] * (worldScale[axis] / reached[axis]);
        if (std::isfinite(corrected)) scale[axis] = corrected;
    }
    return scale;
}

}  // namespace

// Links the object in front of `before`, or at the end for null. The linked list is the truth and
// `array` a cache of it, which is either empty or complete. Only an append to a complete array can
// extend it; any other insertion shifts later indices, so the cache is emptied.
void SceneObject::Siblings::Insert(SceneObject& object, SceneObject* before) {
    object.siblings = this;
    object.nextSibling = before;
    object.previousSibling = before ? before->previousSibling : last;
    (object.previousSibling ? object.previousSibling->nextSibling : first) = &object;
    (before ? before->previousSibling : last) = &object;
    if (!before && std::ssize(array) == count) {
        object.siblingIndex = count;
        array.push_back(&object);
    } else {
        array.clear();
    }
    ++count;
}

// Taking away the last object leaves the other indices right, so the cache just loses its end; any
// other removal empties it. The object keeps its old neighbour pointers, and only a null
// `siblings` tells that it is unlinked.
void SceneObject::Siblings::Remove(SceneObject& object) {
    (object.previousSibling ? object.previousSibling->nextSibling : first) = object.nextSibling;
    (object.nextSibling ? object.nextSibling->previousSibling : last) = object.previousSibling;
    object.siblings = nullptr;
    !array.empty() && array.back() == &object ? array.pop_back() : array.clear();
    --count;
}

// Rebuilds an empty cache from the links and numbers the objects on the way. The span views the
// cache itself, so it must not be used after the next insertion or removal.
std::span<SceneObject* const> SceneObject::Siblings::InOrder() const {
    if (!array.empty()) return array;
    for (SceneObject* object = first; object; object = object->nextSibling) {
        object->siblingIndex = static_cast<int>(array.size());
        array.push_back(object);
    }
    return array;
}

std::span<SceneObject* const> SceneObject::Roots() {
    return World::Get().roots.InOrder();
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

// An object counts as within itself.
bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// An object that is not yet in any list goes on even with a null parent, since this is also how it
// becomes a root. Every check that throws comes before the first change, and the world place is
// read while the old parents still apply.
void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlace) {
    if (ending || (siblings && newParent.Get() == parent)) return;
    if (newParent) RequireRoomBelow(*newParent, *this);
    const Vec3 position = keepWorldPlace ? transform->Position() : Vec3();
    const Quat rotation = keepWorldPlace ? transform->Rotation() : Quat();
    const Vec3 scale = keepWorldPlace ? transform->WorldScale() : Vec3();

    SceneObject* formerParent = parent;
    // Read before unlinking, while the old root can still be reached: a child that becomes a root
    // stays in the scene it was part of, and a hierarchy not linked so far joins the current
    // scene.
    scene = Root().siblings ? Root().scene : World::Get().currentScene;
    Unlink();
    Link(newParent.Get());
    transform->MarkMoved();
    // The transform hears first, so that one which depends on its parent is right when others ask it.
    transform->OnParentChanged();
    if (keepWorldPlace && IsFinite(position)) {
        // The scale comes last because ScaleToReach measures the world scale, which depends on the
        // rotation just set.
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        transform->SetLocalScale(ScaleToReach(*transform, scale));
    }

    NotifyParentChanged();
    RefreshActive();
    if (formerParent) formerParent->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Unlink() {
    if (siblings) siblings->Remove(*this);
    parent = nullptr;
}

void SceneObject::Link(SceneObject* newParent) {
    parent = newParent;
    (parent ? parent->children : World::Get().roots).Insert(*this, nullptr);
}

void SceneObject::NotifyParentChanged() {
    // The stack of unsettled components lends its room, since the callbacks may change the hierarchy.
    auto& pending = World::Get().unsettled;
    const size_t mark = pending.size();
    Walk(Inactive::Included, [&](SceneObject& object) {
        pending.insert(pending.end(), object.components.begin(), object.components.end());
    });
    // Goes by index and asks for the size each time, as a callback may grow the vector and move
    // its storage. Nested calls work above their own mark and cut back to it, which leaves the
    // entries below untouched.
    for (size_t i = mark; i < pending.size(); ++i) {
        Component& component = *pending[i];
        if (!component.created || component.ending || &component == transform) continue;
        Guarded([&] { component.OnParentChanged(); });
    }
    pending.resize(mark);
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= children.count) throw Error("{} has no child {}", Path(), index);
    // The first child comes straight from the links, without building the cache.
    return index == 0 ? *children.first : *Children()[index];
}

// Follows one step at a time: "arm/hand" looks for "arm" among the children, then for "hand" among
// those of the first "arm", with no second try at a later "arm". Going above a root gives null,
// and an empty path gives the object itself.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const SceneObject* found = this;
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            found = found->parent;
        } else if (step != ".") {
            found = found->children.first;
            while (found && found->name != step) found = found->nextSibling;
        }
    }
    return found;
}

int SceneObject::SiblingIndex() const {
    if (!siblings) return 0;
    // Called for its side effect: the stored index is only right while the cache is filled.
    siblings->InOrder();
    return siblingIndex;
}

// The index counts among the others, as the object is taken out first. Moving A to 1 in A, B, C
// leaves B, C and inserts before C, giving B, A, C. A negative or too large index means the end.
void SceneObject::SetSiblingIndex(int index) {
    if (!siblings) return;
    Siblings& list = *siblings;
    list.Remove(*this);
    list.Insert(*this, index >= 0 && index < list.count ? list.InOrder()[index] : nullptr);
    transform->MarkMoved();  // What is drawn in the order of the hierarchy must hear of it under any parent.
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// Visits parents before their children. The starting object is visited even if inactive, while an
// inactive child can hide its whole subtree. The next sibling is read after the visit, so `visit`
// must not move or destroy objects.
void SceneObject::Walk(Inactive inactive, const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (SceneObject* child = children.first; child; child = child->nextSibling) {
        if (child->activeSelf || inactive == Inactive::Included) child->Walk(inactive, visit);
    }
}

}  // namespace engine
