#pragma once

#include <string>

#include "engine/reflect/Ref.h"

namespace engine {

class Camera;
class CameraFrame;

/// Where in a camera's frame a pass runs. Any number will do: the opaque objects and the sky are drawn just
/// before 300, the transparent ones just before 500, and post-processing and image effects just before 600.
struct RenderPosition {
    static constexpr int BeforePrePasses = 150;
    static constexpr int BeforeOpaques = 250;
    static constexpr int AfterOpaques = 300;
    static constexpr int AfterTransparents = 500;
    static constexpr int BeforePostProcessing = 550;
    static constexpr int AfterPostProcessing = 600;
    static constexpr int AfterRendering = 1000;
};

/// Drawing that a step adds to a camera's frame. Passes at one position run in the order of enqueuing.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    int position = RenderPosition::AfterOpaques;

    /// Starts with the camera's colour as the target and the camera's matrices set; it may leave both
    /// changed.
    virtual void Run(CameraFrame& frame) = 0;
    /// After the camera's last pass, whether or not `Run` got to its end: the time to give textures back.
    virtual void Finish(CameraFrame& /*frame*/) {}
};

/// A pluggable part of a `PipelineRenderer`. Its stored fields are its settings.
class RenderStep : public Object {
public:
    static void Describe(TypeBuilder<RenderStep>& type);

    std::string name;
    bool active = true;  ///< An inactive step is not asked for passes.

    /// Has the step asked for its passes when that camera is next drawn, even if it is inactive.
    void EnqueueOnceFor(Camera& camera);

    /// For an active step: builds the passes, unless that was done before, and lets the step enqueue those
    /// that the camera needs.
    void EnqueuePasses(CameraFrame& frame);

protected:
    /// Called once, when the settings are in place and before the first `AddPasses`.
    virtual void BuildPasses() {}
    virtual void AddPasses(CameraFrame& frame) = 0;

private:
    bool isBuilt = false;
    ObjectId requestingCamera;
};

}  // namespace engine
