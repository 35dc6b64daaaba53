/*
 * Cooks small assets from text held in memory and checks what comes out as templates, models,
 * meshes, pipeline settings and volume profiles. Model tests share one glTF text, which
 * TriangleModel can damage in one place to provoke a certain error. AddResource takes the full
 * path, from source bytes to a loadable resource, while other tests call the readers directly.
 * Faulty input must end in an Error whose message names the fault.
 */
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Resources.h"
#include "engine/base/Base64.h"
#include "engine/base/Error.h"
#include "engine/pipeline/PostEffects.h"
#include "engine/pipeline/Types.h"
#include "engine/pipeline/models/MeshBytes.h"
#include "engine/pipeline/models/Model.h"
#include "engine/scene/Template.h"
#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

using namespace Paint;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A triangle in the quarter +x +y that faces +z, with a green picture, on a node that an animation moves
/// along x.
std::string TriangleModel(std::string_view replaced = {}, std::string_view replacement = {}) {
    // Nine floats make the 36 bytes the buffer declares. The same accessor serves as positions,
    // key times and key values, so changing a number affects the mesh and the animation.
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::string text = R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Arm", "translation": [0.25, 0, 0], "children": [1]}, {"name": "Blade", "mesh": 0}],
        "meshes": [{"name": "Edge", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
        "materials": [{"name": "Steel", "emissiveFactor": [1, 0, 0],
                       "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        "animations": [{"name": "Swing", "extras": {"loop": true}, "samplers": [{"input": 0, "output": 0}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
        "textures": [{"source": 0}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "buffers": [{"byteLength": 36, "uri": "data:application/octet-stream;base64,)";
    // The text before this ends inside the URI's quotes, so the Base64 must follow directly and
    // the next piece closes them.
    text += ToBase64({reinterpret_cast<const char*>(numbers), sizeof numbers});
    text += R"("}], "images": [{"uri": "data:image/png;base64,)";
    text += ToBase64(EncodePng(Picture(1, 1, {0, 255, 0, 255}))) + R"("}]})";
    // Changes the first match only. A text that does not occur makes replace throw
    // std::out_of_range, so a mistyped fault cannot pass unnoticed.
    if (!replaced.empty()) text.replace(text.find(replaced), replaced.size(), replacement);
    return text;
}

// Cooks the bytes as if they came from a file at this path. The resource is then loaded without
// the extension, as with "props/Sword".
void AddResource(std::string path, std::string bytes) {
    AssetSource source({}, std::move(path), std::move(bytes));
    CookAsset(source);
    Resources::AddCooked(source.Assets());
}

TEST(Model, BecomesATemplateThatLooksAsItDoesInTheFile) {
    TestStage stage;
    AddResource("props/Sword.gltf", TriangleModel());
    const Ref<SceneObject> sword = Resources::Load<Template>("props/Sword")->Instantiate();
    // The file says x 0.25; the import mirrors x, so the arm stands at -0.25.
    EXPECT_THAT(sword->FindChild("Arm/Blade")->GetTransform().Position(), Near(Vec3(-0.25f, 0, 0)));
    stage.Draw();
    // The mirrored triangle covers this pixel, at about x -0.5 and y 0.2, so blue shows that it
    // was culled and not just missed.
    EXPECT_THAT(stage.PixelAt(0.25f, 0.6f), LooksLike(Blue)) << "its back is culled";

    sword->GetTransform().SetEulerAngles({0, 180, 0});
    stage.Draw();
    // The half turn brings its front to the camera on the other side. Red comes from the emissive
    // factor and green from the picture.
    EXPECT_THAT(stage.PixelAt(0.75f, 0.6f), LooksLike(Color{1, 0.35f, 0}));
}

TEST(Model, MirrorsItsAnimationsToo) {
    const Model model = ReadGltf(TriangleModel());
    const Model::Channel& channel = model.animations.at(0).channels.at(0);
    EXPECT_EQ(model.nodes[channel.node].path, "Arm/Blade");
    // The second key in the file is (1, 0, 0), and its x is mirrored like the node's own position.
    EXPECT_EQ(channel.values.at(1), Vec4(-1, 0, 0, 0));
    EXPECT_TRUE(model.animations[0].extras["loop"].AsBool());
}

TEST(Model, RefusesWhatPointsOutsideTheFile) {
    // Each row holds the text to replace, its replacement, and a part of the expected message.
    // With an offset of 8 the view would end at byte 44 of 36, and two corners do not complete a
    // triangle. In the last row the rest of the data URI becomes the value of an unused key "x",
    // which keeps the JSON valid.
    const char* faults[][3] = {
        {R"("count": 3)", R"("count": 3000000)", "outside its buffer"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 8,)", "outside its buffer"},
        {R"("count": 3)", R"("count": 2)", "middle of a triangle"},
        {R"("children": [1])", R"("children": [0])", "more than one parent"},
        {R"("mesh": 0)", R"("mesh": 0, "skin": 4)", "no skin 4"},
        {R"("source": 0)", R"("source": 9)", "no image 9"},
        {R"("uri": "data:app)", R"("uri": "gone.bin", "x": ")", "\"gone.bin\" is missing"},
    };
    for (const auto& [replaced, replacement, message] : faults) {
        const std::string text = TriangleModel(replaced, replacement);
        EXPECT_THAT([&] { ReadGltf(text); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST(MeshBytes, AreReadBackWholeOrNotAtAll) {
    const MeshData& cube = Mesh::Cube()->Data();
    const std::string bytes = WriteMeshBytes(cube);
    EXPECT_EQ(ReadMeshBytes(bytes).normals, cube.normals);
    EXPECT_EQ(ReadMeshBytes(bytes).indices, cube.indices);
    // One byte short, one byte too many, and eight bytes that make no sensible mesh must each be
    // refused.
    for (const std::string& bad : {bytes.substr(0, bytes.size() - 1), bytes + "x", std::string(8, '\xff')}) {
        EXPECT_THROW(ReadMeshBytes(bad), Error);
    }
}

TEST(PipelineFiles, GiveSettingsAndProfiles) {
    RegisterPipelineTypes();
    AddResource("Rendering/Plain.renderer.json", R"({"transparentsReceiveShadows": false})");
    // Nothing here selects this pipeline, so adding it under this path is enough for it to become
    // the current settings. The scale of 9 is brought down to the allowed maximum.
    AddResource("Rendering/Default.pipeline.json", R"({"renderScale": 9, "renderers": ["Rendering/Plain"]})");
    AddResource("Dusk.profile.json", R"({"Bloom": {"intensity": 2, "quality": "Low"}})");

    EXPECT_EQ(Pipeline::RenderScale(), PipelineSettings::MaxRenderScale);
    EXPECT_FALSE(Pipeline::Settings()->DefaultRenderer()->transparentsReceiveShadows);
    const auto bloom = Resources::Load<VolumeProfile>("Dusk")->Find<Bloom>();
    EXPECT_EQ(bloom->quality.Get(), BloomQuality::Low);
    // Only values the profile names count as overridden; the threshold is absent and keeps its
    // default state.
    EXPECT_TRUE(bloom->intensity.overridden && !bloom->threshold.overridden);
}

TEST(PipelineFiles, NameWhatIsWrong) {
    RegisterPipelineTypes();
    // Each row holds the asset kind, its text and a part of the message. Bloom is a known override
    // but not a render step, so a name must be looked up among its own kind.
    const char* faults[][3] = {
        {"VolumeProfile", R"({"Camera": {}})", "no VolumeOverride \"Camera\""},
        {"VolumeProfile", R"({"Bloom": {"glow": 1}})", "\"glow\""},
        {"PipelineRenderer", R"({"steps": [{"type": "Bloom"}]})", "no RenderStep \"Bloom\""}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { LoadCookedAsset({"Bad", fault[0], fault[1]}, {}); },
                    ThrowsMessage<Error>(HasSubstr(fault[2])));
    }
}

}  // namespace
}  // namespace engine
