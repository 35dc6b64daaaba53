#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/pipeline/Light.h"

namespace lumora {

/// Tells a sky material every frame where the sun is, by its own object's direction, and what colour it has.
class SunSkybox : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SunSkybox>& type);

    engine::Ref<engine::Material> skyboxMaterial;
    engine::Ref<engine::Light> sun;  ///< None: the light on its own object.

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
};

/// Tells the materials on and below its object every frame where the sun is.
class ToonRimLight : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ToonRimLight>& type);

    std::vector<engine::Ref<engine::Material>> toonMaterial;  ///< Collected on every enable.
    engine::Ref<engine::Light> sun;                           ///< None: the light on its own object.

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnUpdate() override;
};

}  // namespace lumora
