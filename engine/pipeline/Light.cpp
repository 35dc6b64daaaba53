/*
 * Keeps enabled lights in a shared list as they come and go, and picks from it the one that lights
 * the scene.
 */
#include "engine/pipeline/Light.h"

#include "engine/pipeline/Atmosphere.h"
#include "engine/pipeline/EnabledList.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.StaticProperty("main", &Light::Main)
        .Field("color", &Light::color, Stored | Scripted)
        .Field("intensity", &Light::intensity, Stored | Scripted)
        .Field("castsShadows", &Light::castsShadows, Stored | Scripted)
        .Field("shadowStrength", &Light::shadowStrength, Stored | Scripted);
}

Ref<Light> Light::Main() {
    const Ref<Light> sun = Atmosphere::Current().sun;
    // A disabled sun falls through to the search below.
    if (sun && sun->IsActiveAndEnabled()) return sun;

    Ref<Light> strongest;
    for (const Ref<Light>& light : EnabledList<Light>()) {
        // The strict comparison lets the light enabled first win a tie: of intensities 1, 2 and 2,
        // the second light is chosen.
        if (!strongest || light->intensity > strongest->intensity) strongest = light;
    }
    return strongest;
}

void Light::OnEnable() {
    EnabledList<Light>().emplace_back(this);
}

void Light::OnDisable() {
    std::erase(EnabledList<Light>(), Ref(this));
}

}  // namespace engine
