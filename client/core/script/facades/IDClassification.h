#pragma once

#include "engine/scene/Component.h"

namespace lumora {

/// Marks an object with a number that only the scripts give a meaning.
class IDClassification : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<IDClassification>& type);

    int classicID = 0;

    void SetClassicID(int id) { classicID = id; }
};

}  // namespace lumora
