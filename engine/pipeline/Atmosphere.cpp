/*
 * Keeps one current atmosphere for the whole program and lets scene components replace it.
 * Enabling a component copies its values over the current ones; disabling it restores the defaults
 * if it was the last to do so.
 */
#include "engine/pipeline/Atmosphere.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

Ref<SceneAtmosphere> lastApplied;

// The members belong to `Atmosphere`, so the same list serves the struct and the component derived
// from it.
template <class T>
void DescribeValues(TypeBuilder<T>& type, Access access) {
    type.Field("sky", &Atmosphere::sky, access)
        .Field("sun", &Atmosphere::sun, access)
        .Field("ambientSky", &Atmosphere::ambientSky, access)
        .Field("ambientGround", &Atmosphere::ambientGround, access)
        .Field("fog", &Atmosphere::fog, access)
        .Field("fogColor", &Atmosphere::fogColor, access)
        .Field("fogStart", &Atmosphere::fogStart, access)
        .Field("fogEnd", &Atmosphere::fogEnd, access)
        .Field("lightmaps", &Atmosphere::lightmaps, access);
}

}  // namespace

void Atmosphere::Describe(TypeBuilder<Atmosphere>& type) {
    type.StaticProperty("current", &Atmosphere::Current);
    DescribeValues(type, Scripted);
}

Atmosphere& Atmosphere::Current() {
    return Immortal<Atmosphere>();
}

void SceneAtmosphere::Describe(TypeBuilder<SceneAtmosphere>& type) {
    DescribeValues(type, Stored);
}

void SceneAtmosphere::OnEnable() {
    // Copies just the `Atmosphere` part, so later changes to the component do not show until it is
    // enabled again.
    Current() = *this;
    lastApplied = this;
}

void SceneAtmosphere::OnDisable() {
    if (lastApplied == Ref(this)) Current() = {};
}

}  // namespace engine
