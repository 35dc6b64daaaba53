/*
 * Holds the error paths behind JavaObject's templates: using a missing peer or reading a
 * mismatched type throws an Error that names the member.
 */
#include "engine/java/JavaObject.h"

#include "engine/base/Error.h"

namespace engine {

JavaPeer& JavaObject::PeerFor(const std::string& member) const {
    if (!peer) throw Error("\"{}\" was used on a Java object that is null or released", member);
    return *peer;
}

void ThrowWrongJavaType(const std::string& source) {
    throw Error("The Java value of \"{}\" has an unexpected type", source);
}

}  // namespace engine
