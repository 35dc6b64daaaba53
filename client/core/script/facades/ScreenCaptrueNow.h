#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Takes screenshots for the scripts, which spell its name so.
class ScreenCaptrueNow : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScreenCaptrueNow>& type);

    /// Made on first use, on an object that ends with its scene.
    static engine::Ref<ScreenCaptrueNow> Instance();

    /// Writes this frame as a PNG, below the persistent data folder unless the name is absolute. At the end
    /// of the next frame it captures that one as a texture.
    void CaptureScreenNow(const std::string& fileName);
    /// The last captured texture, or none. It lives until it is destroyed, also when a newer one replaces it.
    engine::Ref<engine::Texture> GetCaptureScreenRex2D() const { return screenshotTexture; }
    void DestroyRex2D() { engine::DestroyIfAlive(screenshotTexture); }

private:
    static engine::Routine Capture(std::string fileName);

    static inline engine::Ref<ScreenCaptrueNow> _instance;
    static inline engine::Ref<engine::Texture> screenshotTexture;
};

}  // namespace lumora
