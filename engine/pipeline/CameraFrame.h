#pragma once

#include <span>
#include <vector>

#include "engine/pipeline/Camera.h"
#include "engine/pipeline/RenderStep.h"
#include "engine/pipeline/VisibleSet.h"

namespace engine {

/// One camera's drawing in one frame, as steps and passes see it.
class CameraFrame {
public:
    /// The global textures that the pipeline publishes.
    static constexpr const char* FinalColorTexture = "_FinalColorTexture";
    static constexpr const char* OpaqueTexture = "_CameraOpaqueTexture";
    static constexpr const char* DepthTexture = "_CameraDepthTexture";

    CameraFrame(Camera& camera, const VisibleSet& visible, std::vector<RenderPass*>& passes);

    Camera& camera;
    const CameraFlags flags;  ///< The camera's, as they were when its frame began.
    const VisibleSet& visible;
    const Mat4 view;
    const Mat4 projection;

    /// That of `color`, and known before the passes are collected.
    RenderTextureDescription description;
    /// What the camera draws into, also published as "_FinalColorTexture". For an overlay it starts with the
    /// finished picture of the cameras below. It is set only while passes run.
    Ref<RenderTexture> color;
    /// Whether the pipeline copies the opaque objects into "_CameraOpaqueTexture" for this camera.
    bool hasOpaqueTexture = false;

    /// The pass must last until the camera is done, as a member of its step does.
    void Enqueue(RenderPass& pass);

    /// `description` with one sample and no depth, as a copy of the colour needs it.
    RenderTextureDescription CopyDescription() const;
    /// Makes `color` the target and sets the camera's matrices.
    void Bind(CommandBuffer& commands) const;
    /// Draws the things in view that pass the filter into the current target.
    void DrawVisible(CommandBuffer& commands, const DrawFilter& filter) const {
        visible.Draw(commands, filter);
    }

private:
    std::vector<RenderPass*>& passes;
};

}  // namespace engine
