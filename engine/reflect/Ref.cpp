/*
 * Tells a handle that never named an object from an outdated one.
 */
#include "engine/reflect/Ref.h"

#include "engine/base/Error.h"

namespace engine {

void ThrowMissingObject(ObjectId id) {
    throw Error(id == ObjectId() ? "an object is missing" : "the object has been destroyed");
}

}  // namespace engine
