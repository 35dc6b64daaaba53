#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Type;
template <class T>
class TypeBuilder;

/// Names an object without keeping it alive. The default names none.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

/// The base of everything that is held by `Ref`: scene objects, components and assets. The engine owns
/// them, from `Create` until `Destroy`. Main thread only, though an object that has not been adopted yet
/// may be built on any thread. An object has no id until its constructor has returned.
class Object {
public:
    /// What a described subclass derives from when it names no `Base`.
    using Family = Object;

    static void Describe(TypeBuilder<Object>& type);

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const Type& GetType() const;
    ObjectId Id() const { return id; }
    bool IsAlive() const { return Find(id) == this; }

    /// Every `Ref` reads as none from here on. The memory, and with it the destructor, waits for the end
    /// of the frame, so a plain pointer stays usable until then. A second call does nothing.
    virtual void Destroy();

    static Object* Find(ObjectId id) {
        if (id.slot >= slotCount) return nullptr;
        return slots[id.slot].generation == id.generation ? slots[id.slot].object : nullptr;
    }

    /// Takes ownership and gives the object its id.
    static Object& Adopt(std::unique_ptr<Object> object);
    /// Visits the living objects. The visitor may create and destroy.
    static void ForEach(const std::function<void(Object&)>& visit);
    /// Frees what was destroyed. The frame loop calls it last.
    static void FreeDestroyed();

protected:
    /// Ends this object and gives its id to `successor`, so that every `Ref` to it follows.
    Object& HandOverTo(std::unique_ptr<Object> successor);

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    struct Store;

    // A view of the store's table, which keeps `Find` inline.
    static inline Slot* slots = nullptr;
    static inline uint32_t slotCount = 0;

    ObjectId id;
    mutable const Type* cachedType = nullptr;
};

}  // namespace engine
