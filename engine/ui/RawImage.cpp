/*
 * Draws a texture, or a part of it, over the rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>()
        .Property("texture", &RawImage::MainTexture, &RawImage::SetTexture, Stored | Scripted)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect, Stored | Scripted)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetNativeSize() {
    // A texture of 200 by 100 with a UV rectangle 0.5 wide and 1 high gives 100 by 100.
    if (texture) TakeSize(Vec2(texture->Width(), texture->Height()) * uvRect.Size());
}

void RawImage::PopulateMesh(UiMesh& mesh) {
    mesh.AddRect(GetRectTransform().LocalRect(), ToColor32(GetColor()), uvRect);
}

}  // namespace engine
