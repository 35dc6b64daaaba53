/*
 * Draws small scenes and compares the pixels read back, covering shaders, textures, render
 * targets, instancing, compute and temporary textures. The fixture's TestDrawing supplies the
 * place to draw, and its CommandBuffer records onto the target chosen by Begin. Begin also clears
 * and sets the camera, so a test calls it again whenever it needs a fresh picture. Draw counts
 * become readable only after Graphics::FinishFrame. The two tests without the fixture need other
 * conditions: one changes the environment first, the other never makes a context.
 */
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/ComputeShader.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/graphics/TemporaryTextures.h"
#include "engine/graphics/Types.h"
#include "tests/support/LogCapture.h"
#include "tests/support/drawing/TestDrawing.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// Looks along +z at a view from -1 to 1 on both axes, cleared to black.
class Drawing : public testing::Test {
protected:
    // An empty target is the screen, which the pixel checks read.
    Drawing() { Begin({}); }

    void Begin(Ref<RenderTexture> target) {
        commands.SetTarget(target);
        commands.Clear(Color::Black());
        // The view flips z because the projection looks along -z, so a larger z is farther away. A
        // surface at z has the depth (z + 9) / 18.
        commands.SetViewProjection(glm::scale(Mat4(1), Vec3(1, 1, -1)),
                                   glm::orthoRH_NO<float>(-1, 1, -1, 1, -9, 9));
    }

    static Mat4 At(float x, float z, Vec3 scale = Vec3(1)) { return Compose({x, 0, z}, Quat(), scale); }
    void DrawQuad(Ref<Material> material, const Mat4& matrix = Mat4(1)) {
        commands.Draw({Mesh::Quad(), material}, matrix);
    }
    // PixelAt takes fractions of the screen, Pixel takes whole pixels; both count from the bottom
    // left.
    Color Middle() const { return drawing.PixelAt(0.5f, 0.5f); }

    // Declared before the command buffer, so it is set up first and destroyed last.
    TestDrawing drawing;
    CommandBuffer commands;
};

TEST_F(Drawing, TheNearerSurfaceWinsAndBackFacesAreCulled) {
    DrawQuad(FlatMaterial(Red), At(0, 1));
    // Drawn later but farther away, so the depth test rejects it.
    DrawQuad(FlatMaterial(Green), At(0, 2));
    // Nearer than the red quad, but turned by half a circle, so culling has to remove it.
    DrawQuad(FlatMaterial(Green), Compose(Vec3(0), FromEuler({0, 180, 0}), Vec3(1)));
    EXPECT_THAT(Middle(), LooksLike(Red));

    // The negative scale reverses the winding of the triangles, and culling has to reverse with
    // it.
    DrawQuad(FlatMaterial(Blue), At(0, 0, {-1, 1, 1}));
    EXPECT_THAT(Middle(), LooksLike(Blue)) << "a mirrored object keeps its front";

    commands.SetInvertCulling(true);
    // This would be the nearest surface, but with culling inverted its front is what gets removed.
    DrawQuad(FlatMaterial(Green), At(0, -1));
    EXPECT_THAT(Middle(), LooksLike(Blue));
}

TEST_F(Drawing, SolidShapesShowTheirOutside) {
    // A normal towards the viewer has z = -1 and gives red. If the inner side of the far wall
    // showed instead, the result would be blue.
    const auto facing = MaterialOf(R"(
        varying vec3 normal;
        #pass
        #vertex
        void main() { normal = NormalToWorld(a_Normal); gl_Position = ObjectToClip(a_Position); }
        #fragment
        void main() { fragColor = vec4(-normal.z, 0, normal.z, 1); })");
    for (const Ref<Mesh>& mesh : {Mesh::Cube(), Mesh::Sphere()}) {
        Begin({});
        commands.Draw({mesh, facing});
        EXPECT_THAT(Middle(), LooksLike(Red)) << mesh->Name();
    }
}

TEST_F(Drawing, ValuesComeFromDrawThenMaterialThenShaderThenGlobals) {
    // Only _Green has a default in the shader, so _Red can fall through to the global value.
    const auto material = MaterialOf(R"(
        #property _Green 0.5
        #keywords BLUE
        uniform float _Red, _Green;
        #pass
        #vertex
        void main() { gl_Position = ObjectToClip(a_Position); }
        #fragment
        void main() {
            fragColor = vec4(_Red, _Green, 0, 1);
        #ifdef BLUE
            fragColor.b = 1.0;
        #endif
        })");
    const auto drawn = [&](const PropertyBlock* block) {
        commands.Draw({.mesh = Mesh::Quad(), .material = material, .properties = block});
        return Middle();
    };
    ShaderGlobals::Properties().SetFloat("_Red", 0.25f);
    ShaderGlobals::Properties().SetFloat("_Green", 1);
    // The global _Green of 1 loses to the shader's 0.5, while _Red finds nothing nearer than the
    // global 0.25.
    EXPECT_THAT(drawn(nullptr), LooksLike({0.25f, 0.5f, 0}));

    material->SetFloat("_Red", 0.5f);
    material->SetFloat("_Green", 0);
    // A global keyword switches on the BLUE branch although the material does not set it.
    ShaderGlobals::Keywords().Set("BLUE", true);
    EXPECT_THAT(drawn(nullptr), LooksLike({0.5f, 0, 1}));

    PropertyBlock block;
    block.SetFloat("_Red", 1);
    ShaderGlobals::Keywords().Set("BLUE", false);
    // The block replaces _Red alone; _Green still comes from the material.
    EXPECT_THAT(drawn(&block), LooksLike(Red));
    EXPECT_THAT(drawn(nullptr), LooksLike({0.5f, 0, 0})) << "the block does not linger";
}

TEST_F(Drawing, BlendingStencilAndScissorShapeTheResult) {
    const auto mask = FlatMaterial(Green);
    // The mask writes 3 into the stencil of the left half and leaves the colours untouched.
    mask->state.Parse("stencil", "always 3 replace");
    mask->state.Parse("colorMask", "none");
    DrawQuad(mask, At(-0.5f, 0, {1, 2, 1}));

    const auto glass = FlatMaterial(Red.WithAlpha(0.5f));
    glass->state.Parse("stencil", "equal 3");
    glass->state.Parse("blend", "alpha");
    // Limits drawing to the lower half, so stencil and scissor together leave the lower left
    // quarter.
    commands.SetScissor(Rect{0, 0, 64, 32});
    DrawQuad(glass, At(0, 0, Vec3(2)));

    // Red at half alpha over black gives 0.5. The second pixel fails the stencil and the third
    // lies outside the scissor.
    EXPECT_THAT(drawing.Pixel(16, 16), LooksLike({0.5f, 0, 0}));
    EXPECT_THAT(drawing.Pixel(48, 16), LooksLike(Color::Black()));
    EXPECT_THAT(drawing.Pixel(16, 48), LooksLike(Color::Black()));
}

TEST_F(Drawing, TexturesOfEveryFormatShowTheirBottomRowAtTheBottom) {
    Picture picture(12, 12, ToColor32(Red));
    // 72 pixels are six rows of twelve, so the upper half turns blue. The border also falls
    // between two rows of 6x6 blocks, so no block mixes the colours.
    std::fill(picture.pixels.begin() + 72, picture.pixels.end(), ToColor32(Blue));
    const auto astc = Create<Texture>(12, 12, TextureFormat::Astc6x6);
    // Bytes beyond the needed size are ignored, whereas too few throw.
    astc->SetRawData(EncodeAstc(picture) + "tail");

    for (const Ref<Texture>& texture : {Create<Texture>(DecodePicture(EncodePng(picture)), true), astc}) {
        Begin({});
        commands.Blit(texture, {});
        EXPECT_THAT(drawing.PixelAt(0.5f, 0.25f), LooksLike(Red));
        EXPECT_THAT(drawing.PixelAt(0.5f, 0.75f), LooksLike(Blue));
        EXPECT_THAT(texture->Pixel(3, 9), LooksLike(Blue));
    }
    EXPECT_THROW(astc->SetRawData("short"), std::exception);
    EXPECT_THROW(DecodePicture(EncodePng(picture).substr(0, 40)), std::exception);
}

TEST_F(Drawing, AGrowingAlphaTextureKeepsItsPixelsAndTakesNewOnes) {
    const auto atlas = Create<Texture>(1, 1, TextureFormat::Alpha8);
    // Point filtering keeps neighbouring pixels from mixing into the samples.
    atlas->filter = TextureFilter::Point;
    atlas->SetRegion(0, 0, 1, 1, "\xFF");
    // Blitting between the steps puts the texture to use, so the later changes must also reach
    // what has already been drawn from.
    commands.Blit(atlas, {});
    atlas->Resize(3, 2);
    commands.Blit(atlas, {});
    atlas->SetRegion(2, 1, 1, 1, "\x80");
    commands.Blit(atlas, {});

    // Across three columns 0.1, 0.5 and 0.9 fall into the first, second and third. The old pixel
    // is kept, the added one is empty, and 0x80 is 128 / 255, about a half.
    EXPECT_EQ(drawing.PixelAt(0.1f, 0.1f), Color::White());
    EXPECT_EQ(drawing.PixelAt(0.5f, 0.1f).a, 0);
    EXPECT_NEAR(drawing.PixelAt(0.9f, 0.9f).a, 0.5f, 0.01f);
    // Column 2 plus a width of 2 reaches past the three columns.
    EXPECT_THROW(atlas->SetRegion(2, 1, 2, 1, "ab"), std::exception);
}

TEST_F(Drawing, MultisampledHighRangeColourAndItsDepthCanBeRead) {
    const auto scene =
        Create<RenderTexture>(RenderTextureDescription{64, 64, TextureFormat::RgbaHalf, 24, 64});
    const auto depth = Create<RenderTexture>(RenderTextureDescription{64, 64, TextureFormat::Depth});
    Begin(scene);
    // The quad's right edge lies at 32 + 16 * 33 / 32 = 48.5 pixels, the middle of pixel 48. Its
    // depth is (4.5 + 9) / 18 = 0.75.
    DrawQuad(FlatMaterial({4, 0, 0, 1}), At(0, 4.5f, Vec3(1 + 1 / 32.0f)));
    commands.CopyDepth(*scene, *depth);

    // Dividing by 8 brings the red of 4 into the visible range as 0.5. A target that clamped
    // colours to 1 would give 0.125.
    const auto dim = MaterialOf(R"(
        #pass
        #fragment
        uniform sampler2D _MainTex, _Depth;
        void main() { fragColor = vec4(texture(_MainTex, uv).r / 8.0, texture(_Depth, uv).r, 0, 1); })");
    dim->SetTexture("_Depth", depth);
    commands.Blit(scene, {}, dim);

    EXPECT_THAT(Middle(), LooksLike({0.5f, 0.75f, 0}));
    // Half of the 4 is 2, and 2 / 8 = 0.25.
    EXPECT_NEAR(drawing.Pixel(48, 32).r, 0.25f, 0.02f) << "the edge covers half of this pixel";
    // A texture cannot be read and drawn to at the same time.
    EXPECT_THROW(commands.Blit(scene, scene), std::exception);
}

TEST_F(Drawing, InstancesTakeOneDrawOrOneEachAndLookTheSame) {
    // The colour is picked by INSTANCE_ID, which therefore has to count up even when each instance
    // gets its own draw.
    const auto material = MaterialOf(R"(
        varying vec4 color;
        #pass
        #vertex
        uniform vec4 _Colors[8];
        void main() { color = _Colors[INSTANCE_ID]; gl_Position = ObjectToClip(a_Position); }
        #fragment
        void main() { fragColor = color; })");
    material->properties.SetColors("_Colors", std::array{Red, Green});
    for (const bool instancing : {true, false}) {
        material->instancing = instancing;
        Begin({});
        // The two quads fill the left and the right half.
        commands.DrawInstanced({Mesh::Quad(), material}, std::array{At(-0.5f, 0), At(0.5f, 0)});
        // Closes the frame so that LastFrame holds the count of this round alone.
        Graphics::FinishFrame();
        EXPECT_EQ(Graphics::LastFrame().drawCalls, instancing ? 1 : 2);
        EXPECT_THAT(drawing.PixelAt(0.25f, 0.5f), LooksLike(Red));
        EXPECT_THAT(drawing.PixelAt(0.75f, 0.5f), LooksLike(Green));
    }
}

TEST_F(Drawing, AnAppendBufferStopsAtItsCapacity) {
    // The APPEND_BUFFER macro provides the function Append_Kept, named after the buffer.
    const auto evens = Create<ComputeShader>(R"(
        APPEND_BUFFER(uint, _Kept);
        #kernel Evens
        layout(local_size_x = 8) in;
        void main() { if (gl_GlobalInvocationID.x % 2u == 0u) Append_Kept(gl_GlobalInvocationID.x); })");
    EXPECT_THROW(evens->Dispatch(0, 1), std::exception) << "it has no buffer yet";
    // Room for six elements of four bytes each.
    const auto kept = Create<GpuBuffer>(6, 4, GpuBufferKind::Append);
    evens->properties.SetBuffer("_Kept", kept);
    EXPECT_EQ(evens->GroupWidth(0), 8);

    // One group of eight invocations keeps 0, 2, 4 and 6; their order is open because the
    // invocations run in parallel.
    evens->Dispatch(0, 1);
    std::array<unsigned, 4> values{};
    kept->Read(std::as_writable_bytes(std::span(values)));
    EXPECT_THAT(values, testing::UnorderedElementsAre(0, 2, 4, 6));
    EXPECT_EQ(kept->ReadCounter(), 4u);

    // 800 invocations try to append 400 values, yet the counter reads no more than the capacity.
    evens->Dispatch(0, 100);
    EXPECT_EQ(kept->ReadCounter(), 6u);
}

TEST_F(Drawing, ABrokenShaderIsOneErrorWithItsNameAndLine) {
    LogCapture log;
    const auto broken =
        MaterialOf("#shader Custom/Broken\n#pass\n\n#fragment\nvoid main() {\n  fragColor = nonsense;\n}\n");
    // The shader fails on its first use, and the further frames must not log the error again.
    for (int frame = 0; frame < 3; ++frame) commands.DrawFullScreen({}, broken);

    EXPECT_FALSE(broken->shader->IsSupported());
    // Lines are counted from the start of the whole text, not from the #fragment section.
    EXPECT_THAT(log.Errors(),
                ElementsAre(AllOf(HasSubstr("Custom/Broken"), HasSubstr("line 6:"), HasSubstr("nonsense"))));
    EXPECT_THAT(Middle(), LooksLike(Color::Black()));
}

TEST_F(Drawing, TemporariesAreReusedAndFreedWhenIdle) {
    // This first blit makes the objects that stay for good, so they are already part of the count
    // below.
    commands.Blit(Texture::White(), {});
    const int objectsBefore = GlObject::Count();
    const RenderTextureDescription small{8, 8};

    // Also publishes the texture as the global _Work and holds it until the frame ends.
    const auto named = commands.AcquireTemporary("_Work", small);
    // The description is the same, but the named texture is still in use, so a second one is
    // needed.
    const auto borrowed = RenderTexture::AcquireTemporary(small);
    commands.Blit(named, borrowed);
    EXPECT_NE(named, borrowed);
    EXPECT_EQ(ShaderGlobals::Properties().GetTexture("_Work"), Ref<Texture>(named));

    Graphics::FinishFrame();
    EXPECT_FALSE(ShaderGlobals::Properties().GetTexture("_Work"));
    // The end of the frame gave the named texture back, so it is handed out again and must now be
    // released by hand.
    EXPECT_EQ(RenderTexture::AcquireTemporary(small), named);

    RenderTexture::ReleaseTemporary(named);
    RenderTexture::ReleaseTemporary(borrowed);
    // Runs one frame more than the idle limit, so both textures expire.
    for (int frame = 0; frame <= TemporaryTextures::IdleFrames; ++frame) Graphics::FinishFrame();
    // Destroyed objects keep their GL objects until this call, so counting earlier would be too
    // soon.
    Object::FreeDestroyed();
    EXPECT_EQ(GlObject::Count(), objectsBefore);
}

TEST(Astc, IsUnpackedForADeviceThatLacksIt) {
    // Has to come before TestDrawing, because Mesa reads the override when the context is made.
    setenv("MESA_EXTENSION_OVERRIDE", "-GL_KHR_texture_compression_astc_ldr", 1);
    TestDrawing drawing;
    // Seven pixels need two blocks of six in each direction, so the unpacking has to cut off the
    // surplus.
    const auto texture = Create<Texture>(7, 7, TextureFormat::Astc6x6);
    texture->SetRawData(EncodeAstc(Picture(7, 7, ToColor32(Green))));
    CommandBuffer().Blit(texture, {});
    EXPECT_THAT(drawing.PixelAt(0.5f, 0.5f), LooksLike(Green));
}

TEST(NoDraw, CountsDrawsAndMakesNoGlObject) {
    RegisterGraphicsTypes();
    CommandBuffer commands("Test");
    commands.SetTarget({});
    commands.Clear(Red);
    commands.Draw({Mesh::Cube(), FlatMaterial(Red)});
    // The blit counts as a draw and the clear does not, which makes two together with the cube.
    commands.Blit(Texture::White(), RenderTexture::AcquireTemporary({}));
    Graphics::FinishFrame();

    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
    // Without a context a capture is still a picture, in opaque black.
    EXPECT_EQ(Graphics::CaptureScreen().At(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(GlObject::Count(), 0);
}

}  // namespace
}  // namespace engine
