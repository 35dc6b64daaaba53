#pragma once

#include "engine/reflect/Object.h"

namespace lumora {

/// The scripts' names for the members of `ZEVuve::Utility`.
class SystemAgent {
public:
    static void Describe(engine::TypeBuilder<SystemAgent>& type);
};

}  // namespace lumora
