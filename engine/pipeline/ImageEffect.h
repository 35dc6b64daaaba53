#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Reworks the finished picture of the camera on its object while it is enabled. Several on one object run in
/// their order there.
class ImageEffect : public Component {
public:
    /// Must fill `destination`, which is never `source`.
    virtual void RenderImage(CommandBuffer& commands, RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace engine
