/*
 * Extends the general test stage for scenes that use the environment's types. The constructor
 * registers those types, so a test can add them as soon as the stage exists. The helpers place a
 * camera or a floor and read back pixels, global keywords and global shader properties.
 */
#pragma once

#include "client/render/environment/Types.h"
#include "engine/graphics/ShaderGlobals.h"
#include "tests/support/stage/TestStage.h"

namespace lumora {

using namespace engine;

/// A drawn scene that knows the environment's types.
struct EnvironmentStage : TestStage {
    explicit EnvironmentStage(int width = 64, int height = 64) : TestStage(width, height) {
        RegisterEnvironmentTypes();
    }

    void UsePerspective(Vec3 position, Vec3 eulerAngles = {}) {
        camera->orthographic = false;
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().SetEulerAngles(eulerAngles);
    }

    /// A square that faces up.
    Ref<MeshRenderer> AddFloor(Ref<Material> material, Vec3 position, float size) {
        // The quad stands upright at first, so a turn of 90 degrees around x lays it flat.
        const Ref<MeshRenderer> floor = AddQuad(material, position, size);
        floor->GetTransform().SetEulerAngles({90, 0, 0});
        return floor;
    }

    Color PixelOf(Vec3 world) const {
        // The depth in z is dropped, so the caller has to pass a point that is in view.
        const Vec3 seen = camera->WorldToViewportPoint(world);
        return PixelAt(seen.x, seen.y);
    }
};

inline bool IsOn(ShaderName keyword) {
    return ShaderGlobals::Keywords().Has(keyword);
}

inline const PropertyBlock& Globals() {
    return ShaderGlobals::Properties();
}

}  // namespace lumora
