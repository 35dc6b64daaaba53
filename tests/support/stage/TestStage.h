#pragma once

#include "engine/pipeline/CameraFrame.h"
#include "engine/pipeline/MeshRenderer.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/pipeline/Volume.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"
#include "tests/support/drawing/TestDrawing.h"

namespace engine {

namespace Paint {
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color White = Color::White();
inline constexpr Color Black = Color::Black();
}  // namespace Paint

/// Runs a function at a position in every camera's frame, to look at what is there.
class ProbeStep : public RenderStep, private RenderPass {
public:
    ProbeStep(int at, std::function<void(CameraFrame&)> look) : look(std::move(look)) { position = at; }

private:
    void AddPasses(CameraFrame& frame) override { frame.Enqueue(*this); }
    void Run(CameraFrame& frame) override { look(frame); }

    std::function<void(CameraFrame&)> look;
};

/// A drawn scene with pipeline settings, one renderer and a main camera. The camera is orthographic, stands
/// at z = -10, sees y from -1 to 1 and clears to blue. Errors that are left in the log fail the test.
class TestStage : public TestDrawing, public TestScene {
public:
    explicit TestStage(int width = 64, int height = 64);
    ~TestStage();

    /// Another camera like the main one.
    Ref<Camera> AddCamera(std::string name);
    /// A square that faces the camera.
    Ref<MeshRenderer> AddQuad(Ref<Material> material, Vec3 position = {}, float size = 1);
    Ref<MeshRenderer> AddQuad(Color color, Vec3 position = {}, float size = 1);
    /// A global volume on the main camera, with an empty shared profile. It switches post-processing on.
    Ref<Volume> AddVolume();
    void Probe(int position, std::function<void(CameraFrame&)> look);

    /// Steps a frame and tells how much it drew.
    DrawStatistics Draw();
    Color Center() const { return PixelAt(0.5f, 0.5f); }
    Color Corner() const { return PixelAt(0.02f, 0.02f); }

    LogCapture log;
    Ref<PipelineSettings> settings;
    Ref<PipelineRenderer> renderer;
    Ref<Camera> camera;
};

/// Draws in one colour, blended by its alpha, in the transparent queue.
Ref<Material> SeeThroughMaterial(Color color);
/// A material for blits with one pass for each GLSL expression, in which `source` is the colour of
/// "_MainTex".
Ref<Material> BlitMaterial(std::initializer_list<std::string_view> results, std::string_view uniforms = {});
/// The global texture of a name.
Ref<Texture> PublishedTexture(ShaderName name);

}  // namespace engine
