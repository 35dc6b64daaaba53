#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/reflect/Object.h"

namespace engine {

[[noreturn]] void ThrowMissingObject(ObjectId id);

/// A weak handle to a scene object, component or asset. It reads as none once the object is destroyed,
/// and using it then throws. Two handles are equal when they name the same object, alive or not.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : id(object ? object->Id() : ObjectId()) {}
    template <class U>
        requires std::derived_from<U, T>
    Ref(const U& object) : id(object.Id()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : id(other.Id()) {}

    /// Null when there is none.
    T* Get() const { return static_cast<T*>(Object::Find(id)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) ThrowMissingObject(id);
        return *object;
    }
    explicit operator bool() const { return Object::Find(id) != nullptr; }

    /// None when the object is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Object::Find(id));
    }

    ObjectId Id() const { return id; }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Ref& other) const { return id == other.id; }
    auto operator<=>(const Ref& other) const { return id <=> other.id; }

private:
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<std::remove_const_t<T>>;

/// Hands an object that is already built to the engine.
template <class T>
Ref<T> Adopt(std::unique_ptr<T> object) {
    return static_cast<T*>(&Object::Adopt(std::move(object)));
}

/// Makes an asset or another free-standing object. It lives until it is destroyed.
template <class T, class... Args>
Ref<T> Create(Args&&... args) {
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
}

/// Destroys the object, when there is one.
template <class T>
void DestroyIfAlive(const Ref<T>& object) {
    if (Object* alive = Object::Find(object.Id())) alive->Destroy();
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.Id().slot; }
};
