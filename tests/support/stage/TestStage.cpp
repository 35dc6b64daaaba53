/*
 * Sets up a small rendered scene and the materials that rendering tests draw with. The constructor
 * joins one renderer to the pipeline settings and adds the main camera, which `AddVolume` later
 * changes. Quads and probes are added to this scene, then `Draw` steps one frame and returns the
 * statistics of that frame.
 */
#include "tests/support/stage/TestStage.h"

#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/Types.h"

namespace engine {

TestStage::TestStage(int width, int height) : TestDrawing(width, height) {
    RegisterPipelineTypes();
    renderer = Create<PipelineRenderer>();
    settings = Create<PipelineSettings>();
    settings->renderers = {renderer};
    Pipeline::SetSettings(settings);
    camera = AddCamera("Main");
    camera->Owner().SetTag("MainCamera");
}

TestStage::~TestStage() {
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

Ref<Camera> TestStage::AddCamera(std::string name) {
    const Ref<Camera> added = Add(std::move(name))->AddComponent<Camera>();
    added->GetTransform().SetPosition({0, 0, -10});
    added->orthographic = true;
    // Half the height of the view: its 2 units over the default 64 pixels give 32 pixels to a
    // unit.
    added->orthographicSize = 1;
    added->farPlane = 100;
    added->backgroundColor = Paint::Blue;
    return added;
}

Ref<MeshRenderer> TestStage::AddQuad(Ref<Material> material, Vec3 position, float size) {
    const Ref<MeshRenderer> quad = Add<MeshRenderer>();
    quad->sharedMesh = Mesh::Quad();
    quad->SetSharedMaterial(material);
    quad->GetTransform().SetPosition(position);
    quad->GetTransform().SetLocalScale(Vec3(size));
    return quad;
}

Ref<MeshRenderer> TestStage::AddQuad(Color color, Vec3 position, float size) {
    return AddQuad(FlatMaterial(color), position, size);
}

Ref<Volume> TestStage::AddVolume() {
    camera->postProcessing = true;
    const Ref<Volume> volume = camera->Owner().AddComponent<Volume>();
    volume->sharedProfile = Create<VolumeProfile>();
    return volume;
}

void TestStage::Probe(int position, std::function<void(CameraFrame&)> look) {
    // The step stays in the renderer's list for later frames, so whatever `look` captures by
    // reference must outlive the last of them.
    renderer->steps.push_back(Create<ProbeStep>(position, std::move(look)));
}

DrawStatistics TestStage::Draw() {
    Step();
    return Graphics::LastFrame();
}

Ref<Material> SeeThroughMaterial(Color color) {
    const Ref<Material> material = FlatMaterial(color);
    material->SetQueue(RenderQueue::Transparent);
    material->state.Parse("blend", "alpha");
    // A see-through surface that wrote depth would hide things behind it that are drawn later.
    material->state.depthWrite = false;
    return material;
}

Ref<Material> BlitMaterial(std::initializer_list<std::string_view> results, std::string_view uniforms) {
    std::string text =
        fmt::format("#shader Test/Blit\n#fragment\nuniform sampler2D _MainTex;\n{}\n", uniforms);
    // Passes follow the order of the list: {"source", "source.bgra"} gives a first pass that
    // copies and a second that swaps red and blue. The doubled braces come out of `format` as
    // single ones.
    for (const std::string_view result : results) {
        text += fmt::format(
            "#pass\n#fragment\nvoid main() {{ vec4 source = texture(_MainTex, uv); fragColor = {}; }}\n",
            result);
    }
    return MaterialOf(text);
}

Ref<Texture> PublishedTexture(ShaderName name) {
    return ShaderGlobals::Properties().GetTexture(name);
}

}  // namespace engine
