#pragma once

#include "engine/scene/Component.h"

namespace lumora {

/// Destroys its object some time after its start, even if it has been hidden since.
class DestroyObj : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DestroyObj>& type);

    float DestroyTimeDelay = 2;

protected:
    void OnStart() override;
};

}  // namespace lumora
