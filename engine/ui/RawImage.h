#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Shows any texture, such as a camera's target, with no sprite in between.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Ref<Texture> MainTexture() const override { return texture; }
    void SetTexture(Ref<Texture> value) { ChangeCanvas(texture, value); }
    /// The part of the texture that is shown, from 0 to 1.
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { ChangeMesh(uvRect, value); }

    /// One unit for each pixel shown. Does nothing without a texture.
    void SetNativeSize();

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
