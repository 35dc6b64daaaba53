/*
 * Hands the sun's direction and colour to materials on every update. Both components fall back to
 * the light on their own object when no sun is set, and both get their shader vector from
 * TowardsSun. The sky takes the direction from its own object's transform, the rim light from the
 * sun's.
 */
#include "client/render/environment/sky/SunFeeds.h"

#include "engine/pipeline/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

namespace {

// A light shines along its forward axis, so the negated axis points back at the sun: a light
// facing (0, -1, 0) gives (0, 1, 0, 0).
Vec4 TowardsSun(const Transform& sun) {
    return {-Normalized(sun.Forward()), 0};
}

}  // namespace

void SunSkybox::Describe(TypeBuilder<SunSkybox>& type) {
    type.Field("skyboxMaterial", &SunSkybox::skyboxMaterial, Stored | Scripted)
        .Field("sun", &SunSkybox::sun, Stored | Scripted);
}

void SunSkybox::OnCreate() {
    if (!sun) sun = Owner().GetComponent<Light>();
}

void SunSkybox::OnUpdate() {
    if (!skyboxMaterial || !sun) return;
    skyboxMaterial->SetVector("_SunDirection", TowardsSun(GetTransform()));
    skyboxMaterial->SetColor("_SunColor", sun->color);
}

void ToonRimLight::Describe(TypeBuilder<ToonRimLight>& type) {
    type.Field("toonMaterial", &ToonRimLight::toonMaterial, Stored | Scripted)
        .Field("sun", &ToonRimLight::sun, Stored | Scripted);
}

void ToonRimLight::OnCreate() {
    if (!sun) sun = Owner().GetComponent<Light>();
}

void ToonRimLight::OnEnable() {
    // Starting empty drops materials of children that have since gone. Renderers often share a
    // material, so the search keeps it to one entry and one write per update.
    toonMaterial.clear();
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        for (const Ref<Material>& material : renderer->sharedMaterials) {
            if (material && std::ranges::find(toonMaterial, material) == toonMaterial.end())
                toonMaterial.push_back(material);
        }
    }
}

void ToonRimLight::OnUpdate() {
    if (!sun) return;
    for (const Ref<Material>& material : toonMaterial) {
        if (material) material->SetVector("_RimLightDir", TowardsSun(sun->GetTransform()));
    }
}

}  // namespace lumora
