/*
 * Serves passes that work in two named temporaries at a reduced size. Reduced describes such a
 * texture, and Finish gives both back by name.
 */
#include "client/render/ReducedScreenPass.h"

#include "client/render/TextureSizes.h"
#include "engine/base/Log.h"

namespace lumora {

using namespace engine;

// A derived pass that overrides this must still call it, or release both temporaries itself.
void ReducedScreenPass::Finish(CameraFrame&) {
    CommandBuffer commands;
    commands.ReleaseTemporary(FirstTemporary);
    commands.ReleaseTemporary(SecondTemporary);
}

bool ReducedScreenPass::HasMaterial(Ref<Material> material) {
    if (!material) Log::Error("Material not created.");
    return static_cast<bool>(material);
}

// A shift of 2 turns 1920 by 1080 into 480 by 270. A shift of 0 keeps the size and uses point
// filtering.
RenderTextureDescription ReducedScreenPass::Reduced(const CameraFrame& frame, int shift) {
    return ShiftedBy({.width = frame.camera.PixelWidth(),
                      .height = frame.camera.PixelHeight(),
                      .format = frame.description.format,
                      .filter = shift > 0 ? TextureFilter::Bilinear : TextureFilter::Point},
                     shift);
}

}  // namespace lumora
