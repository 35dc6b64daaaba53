/*
 * Keeps adopted objects in a table of slots, where an id is a slot number plus the generation it
 * was given out under. `Adopt` fills a slot. `Destroy` empties it, raises its generation and
 * offers it for reuse, while the object itself waits in `destroyed` until `FreeDestroyed` runs its
 * destructor. `HandOverTo` swaps the object but keeps the generation, so existing ids then lead to
 * the successor.
 */
#include "engine/reflect/Object.h"

#include <vector>

#include "engine/base/Immortal.h"
#include "engine/reflect/InstanceId.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct Object::Store {
    std::vector<Slot> table;
    std::vector<std::unique_ptr<Object>> owners;  ///< Beside `table`, which stays small for the cache.
    std::vector<uint32_t> freeSlots;
    std::vector<std::unique_ptr<Object>> destroyed;

    uint32_t TakeSlot() {
        if (!freeSlots.empty()) {
            const uint32_t slot = freeSlots.back();
            freeSlots.pop_back();
            return slot;
        }
        table.emplace_back();
        owners.emplace_back();
        // Growing the table may move it, so the view that `Find` reads must be set again before
        // the next lookup.
        slots = table.data();
        return slotCount++;
    }

    Object& Place(uint32_t slot, std::unique_ptr<Object> object) {
        object->id = {slot, table[slot].generation};
        table[slot].object = object.get();
        owners[slot] = std::move(object);
        return *owners[slot];
    }

    // Leaves the generation and the free list to the caller, because `HandOverTo` refills the same
    // slot under the same id.
    void Vacate(uint32_t slot) {
        table[slot].object = nullptr;
        destroyed.push_back(std::move(owners[slot]));
    }
};

void Object::Describe(TypeBuilder<Object>& type) {
    type.Method("Destroy", &Object::Destroy)
        .Property("typeName", [](const Object& object) { return object.GetType().name; })
        .Property("instanceId",
                  [](const Object& object) { return static_cast<double>(InstanceIdOf(object)); })
        .StaticMethod("IsAlive", [](const Object* object) { return object != nullptr; });
}

const Type& Object::GetType() const {
    if (!cachedType) cachedType = &Type::For(typeid(*this));
    return *cachedType;
}

void Object::Destroy() {
    if (!IsAlive()) return;
    Store& store = Immortal<Store>();
    store.Vacate(id.slot);
    // Outdates every id given out for this slot: after {3, 1} is destroyed the slot's next object
    // is {3, 2}, and looking up {3, 1} gives null.
    ++store.table[id.slot].generation;
    store.freeSlots.push_back(id.slot);
}

Object& Object::Adopt(std::unique_ptr<Object> object) {
    Store& store = Immortal<Store>();
    // A type cached inside a constructor may be that of a base class, since `typeid` names the
    // class under construction.
    object->cachedType = nullptr;
    return store.Place(store.TakeSlot(), std::move(object));
}

Object& Object::HandOverTo(std::unique_ptr<Object> successor) {
    Store& store = Immortal<Store>();
    store.Vacate(id.slot);
    return store.Place(id.slot, std::move(successor));
}

void Object::ForEach(const std::function<void(Object&)>& visit) {
    // Count and table are read afresh each round, as the visitor may create objects and so move
    // the table.
    for (uint32_t slot = 0; slot < slotCount; ++slot) {
        if (Object* object = slots[slot].object) visit(*object);
    }
}

void Object::FreeDestroyed() {
    auto& destroyed = Immortal<Store>().destroyed;
    // A destructor may destroy further objects.
    for (size_t i = 0; i < destroyed.size(); ++i) std::exchange(destroyed[i], nullptr).reset();
    destroyed.clear();
}

}  // namespace engine
