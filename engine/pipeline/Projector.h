#pragma once

#include "engine/pipeline/Drawable.h"
#include "engine/scene/Component.h"

namespace engine {

/// Throws a material along its object's z axis: the opaque things within its reach are drawn again with it.
/// The shader gets `mat4 _ProjectorMatrix`, which takes a point in the world to the projector's picture:
/// after the division by w, x, y and z all run from 0 to 1.
class Projector : public Component, public Drawable {
public:
    static void Describe(TypeBuilder<Projector>& type);

    Ref<Material> material;
    LayerMask ignoredLayers = 0;
    bool orthographic = false;
    float orthographicSize = 10;  ///< Half the height of the picture.
    float fieldOfView = 60;
    float aspect = 1;
    float nearPlane = 0.1f;
    float farPlane = 100;

    Placement GetPlacement() const override;
    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;

protected:
    void OnEnable() override { SetListed(true); }
    void OnDisable() override { SetListed(false); }

private:
    Mat4 ViewProjection() const;

    PropertyBlock properties;
};

}  // namespace engine
