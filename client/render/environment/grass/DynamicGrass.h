#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Switches the grass shaders' quality keywords, and in the high mode tells them where its object stands.
class DynamicGrass : public engine::Component {
public:
    enum class GrassMode { Middle = 1, High = 2 };

    static void Describe(engine::TypeBuilder<DynamicGrass>& type);

    GrassMode m_GrassMode = GrassMode::High;

    GrassMode GetWaterMode() const { return m_GrassMode; }  ///< Scripts know it by this name.
    /// Switches the keywords if the mode has changed. Runs after each camera.
    void ApplyMode();

protected:
    void OnCreate() override { appliedMode = m_GrassMode; }
    void OnEnable() override;
    void OnDisable() override { afterCamera.Reset(); }

private:
    void OnUpdate() override;

    GrassMode appliedMode = GrassMode::High;
    engine::Subscription afterCamera;
};

}  // namespace lumora
