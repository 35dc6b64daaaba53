#pragma once

#include <string>

#include "engine/reflect/Object.h"

namespace engine {

class SceneObject;

/// A moment of a clip at which a method is called by name on the components of the animated object.
struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    /// Gives each receiver what its method takes: the text, the number, the integer, this record or nothing.
    /// Their errors are logged. False when there was no receiver.
    bool SendTo(SceneObject& object) const;
};

}  // namespace engine
