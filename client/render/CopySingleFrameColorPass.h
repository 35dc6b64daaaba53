#pragma once

#include "engine/pipeline/CameraFrame.h"

namespace lumora {

/// A texture that a step keeps across frames, at the size that it had when it was first needed.
class KeptTexture {
public:
    explicit KeptTexture(const char* name) : name(name) {}
    KeptTexture(const KeptTexture&) = delete;
    KeptTexture& operator=(const KeptTexture&) = delete;
    ~KeptTexture() { Release(); }

    engine::Ref<engine::RenderTexture> Get() const { return texture; }
    /// Makes it at the camera's size divided by `divisor`, unless it exists.
    engine::Ref<engine::RenderTexture> Require(const engine::CameraFrame& frame, int divisor = 1);
    void Release() { DestroyIfAlive(texture); }

private:
    const char* name;
    engine::Ref<engine::RenderTexture> texture;
};

/// Copies "_FinalColorTexture" into a texture through a material.
class CopySingleFrameColorPass : public engine::RenderPass {
public:
    engine::Ref<engine::Material> m_CopyColorMaterial;

    /// Without a name the copy is not published.
    void Setup(engine::Ref<engine::RenderTexture> target, engine::ShaderName globalTextureName = {});
    void Run(engine::CameraFrame& frame) override;

private:
    engine::Ref<engine::RenderTexture> destination;
    engine::ShaderName m_GlobalTextureName;
};

}  // namespace lumora
