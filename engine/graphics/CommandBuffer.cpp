/*
 * Turns draw calls into OpenGL ES commands at the moment they are made. The state that lasts
 * between calls lives in one queue shared by all command buffers, so a buffer object itself holds
 * no more than whether it opened a debug group. A draw first settles which indices it covers, then
 * is counted, then has its matrix placed among the shader values, and only then are program, frame
 * buffer, render state and mesh bound. Full-screen passes take the same path with a quad and a
 * state that overrides the material's.
 */
#include "engine/graphics/CommandBuffer.h"

#include <GLES3/gl32.h>

#include "engine/base/Error.h"
#include "engine/device/Display.h"
#include "engine/graphics/GlState.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/SharedAsset.h"
#include "engine/graphics/TemporaryTextures.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Five values of 4 bytes, 20 in all, which is what one indexed indirect draw reads.
constexpr int IndirectArgumentBytes = 5 * sizeof(GLuint);

constexpr std::string_view CopyShader = R"(
#shader Engine/Copy
#pass
#fragment
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, uv); }
)";

/// What carries over from one command to the next.
struct Queue {
    // Null stands for the screen target, which is looked up anew at each use.
    Ref<RenderTexture> target;
    // Empty means the whole target.
    std::optional<Rect> viewport;
    std::optional<Rect> scissor;
    bool invertCulling = false;
    PropertyBlock placement;  ///< Of the object being drawn.
    PropertyBlock blitSource;
    GlObject instanceMatrices;
};

// Built on first use and shared by every CommandBuffer, so a change made through one shows in the
// next.
Queue& TheQueue() {
    static Queue queue;
    return queue;
}

Ref<RenderTexture> CurrentTarget() {
    return TheQueue().target ? TheQueue().target : Graphics::ScreenTarget();
}

Rect Viewport(const RenderTexture& target) {
    return TheQueue().viewport.value_or(
        Rect{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())});
}

Ref<Material> CopyMaterial() {
    static Ref<Shader> shader;
    static Ref<Material> material;
    // An assignment evaluates its right side first, so the shader has been through SharedAsset
    // before the material's callback returns it.
    SharedAsset(material, "Copy", [] { return shader; })->shader =
        SharedAsset(shader, "Engine/Copy", [] { return CopyShader; });
    return material;
}

/// The indices that a call draws; none when it draws nothing.
std::optional<Submesh> IndicesOf(const DrawCall& call) {
    if (!call.mesh || !call.material || !call.material->shader) return std::nullopt;
    if (call.pass < 0 || call.pass >= call.material->shader->PassCount()) return std::nullopt;
    // The submesh number matters only when the call brings no run of its own; with one, it is
    // ignored.
    if (!call.indices && (call.submesh < 0 || call.submesh >= call.mesh->SubmeshCount())) return std::nullopt;

    const Submesh run = call.indices ? *call.indices : call.mesh->SubmeshAt(call.submesh);
    if (!call.mesh->Data().Holds(run))
        throw Error("A draw reaches outside the indices of mesh '{}'", call.mesh->Name());
    // An empty run becomes none, so callers that get a run can rely on at least one index.
    return run.indexCount > 0 ? std::optional(run) : std::nullopt;
}

void Count(const Submesh& run, std::int64_t instances) {
    DrawStatistics& statistics = Graphics::CurrentFrame();
    ++statistics.drawCalls;
    // A run of 36 indices drawn 10 times adds 36 / 3 * 10 = 120 triangles, and 360 vertices below.
    statistics.triangles += run.indexCount / 3 * instances;
    statistics.vertices += run.indexCount * instances;
}

bool Mirrors(const Mat4& matrix) {
    // Only the sign matters: a scale of (-1, 1, 1) gives -1 and mirrors, while (-1, -1, 1) gives 1
    // and is just a half turn. Translation plays no part, hence the 3 x 3 matrix.
    return glm::determinant(glm::mat3(matrix)) < 0;
}

// Stores the values that belong to the single draw. They have to be in place before Prepare, which
// hands them to the program.
void Place(const Mat4& objectToWorld, int firstInstance) {
    static const ShaderName matrixName("_ObjectToWorld");
    static const ShaderName instanceName("_FirstInstance");
    TheQueue().placement.SetMatrix(matrixName, objectToWorld);
    TheQueue().placement.SetInt(instanceName, firstInstance);
}

/// Sets up everything that a draw depends on. False when there is nothing to draw with.
bool Prepare(const DrawCall& call, bool instanced, bool mirrored) {
    if (!Graphics::CanDraw()) return false;
    const Material& material = *call.material;
    Shader& shader = *material.shader;
    // The variant depends on the material's keywords and on whether matrices come per instance.
    // Without a program the draw is skipped, though already counted.
    ShaderProgram* program = shader.Program(call.pass, material.keywords, instanced);
    if (program == nullptr) return false;

    // Making a frame buffer binds a texture and binding a texture may bind a frame buffer, so the order
    // matters.
    const Queue& queue = TheQueue();
    RenderTexture& target = *CurrentTarget();
    const GLuint framebuffer = target.FramebufferForDrawing();
    // Runs from the draw's own values down to the globals, with the call's properties ahead of the
    // material's, which they override. The entry for the call is null when it brings none.
    const PropertyBlock* blocks[] = {&queue.placement, call.properties, &material.properties,
                                     &shader.Defaults(), &ShaderGlobals::Properties()};
    program->Use(blocks);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::SetViewport(Viewport(target));
    gl::SetScissor(queue.scissor);

    const RenderState state = material.state.Over(shader.PassState(call.pass));
    // The call's state lies over the material's, and that over the pass's. Mirroring cancels out:
    // a mirrored object in a view with inverted culling keeps its usual front faces.
    gl::Apply(call.state != nullptr ? call.state->Over(state) : state, mirrored != queue.invertCulling);
    call.mesh->Bind();
    return true;
}

const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DrawOne(const DrawCall& call, const Submesh& run, const Mat4& objectToWorld, int instance) {
    // Counted before Prepare, so the statistics also grow where nothing can be drawn.
    Count(run, 1);
    Place(objectToWorld, instance);
    if (!Prepare(call, false, Mirrors(objectToWorld))) return;
    // The offset is in bytes: a run that starts at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                   ByteOffset(run.firstIndex * sizeof(GLuint)));
}

// Draws all instances with one call. There must be at least one matrix, which DrawInstanced
// checks. A single call has a single culling state, so the first matrix decides for the whole
// batch.
void DrawMany(const DrawCall& call, const Submesh& run, std::span<const Mat4> matrices) {
    Count(run, std::ssize(matrices));
    Place(Mat4(1), 0);
    if (!Prepare(call, true, Mirrors(matrices.front()))) return;

    GlObject& buffer = TheQueue().instanceMatrices;
    if (!buffer) buffer = GlObject(GlObject::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    // Specifying the data anew replaces the buffer's storage, so draws issued earlier still see
    // their own matrices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size_bytes()), matrices.data(),
                 GL_STREAM_DRAW);
    constexpr GLuint Columns = 4;
    for (GLuint column = 0; column < Columns; ++column) {
        // A matrix attribute takes four consecutive locations, one for each column; column 2
        // starts at byte 32 of each matrix.
        const GLuint location = ShaderProgram::InstanceMatrixLocation + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              ByteOffset(column * sizeof(Vec4)));
        // Moves on once for each instance, not for each vertex.
        glVertexAttribDivisor(location, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                            ByteOffset(run.firstIndex * sizeof(GLuint)),
                            static_cast<GLsizei>(matrices.size()));
    // Switched off again, so that a later draw without instancing does not read matrices from this
    // buffer.
    for (GLuint column = 0; column < Columns; ++column) {
        glDisableVertexAttribArray(ShaderProgram::InstanceMatrixLocation + column);
    }
}

/// Debug groups came with OpenGL ES 3.2.
bool HasDebugGroups() {
    // Asked before the cached answer, so that a call made without a context does not fix the
    // result for good.
    if (!Display::HasContext()) return false;
    static const bool has = [] {
        GLint minorVersion = 0;
        glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
        return minorVersion >= 2;
    }();
    return has;
}

}  // namespace

CommandBuffer::CommandBuffer(std::string_view name) : isNamed(!name.empty() && HasDebugGroups()) {
    if (isNamed)
        glPushDebugGroup(GL_DEBUG_SOURCE_APPLICATION, 0, static_cast<GLsizei>(name.size()), name.data());
}

CommandBuffer::~CommandBuffer() {
    // Debug groups form a stack, so a pop is due exactly when the constructor pushed.
    if (isNamed) glPopDebugGroup();
}

void CommandBuffer::SetTarget(Ref<RenderTexture> target) {
    Queue& queue = TheQueue();
    queue.target = target;
    // Both rectangles are in pixels of the old target and would mean something else on the new
    // one.
    queue.viewport.reset();
    queue.scissor.reset();

    const Vec2 size(Target()->Width(), Target()->Height());
    // Holds the size and its inverse: 800 x 500 gives (800, 500, 0.00125, 0.002).
    ShaderGlobals::Properties().SetVector("_TargetSize", Vec4(size, 1.0f / size));
    ShaderGlobals::Properties().SetFloat("_Time", static_cast<float>(Time::Now()));
}

Ref<RenderTexture> CommandBuffer::Target() const {
    return CurrentTarget();
}

void CommandBuffer::SetViewport(const Rect& pixels) {
    TheQueue().viewport = pixels;
}

void CommandBuffer::SetScissor(const std::optional<Rect>& pixels) {
    TheQueue().scissor = pixels;
}

void CommandBuffer::Clear(const std::optional<Color>& color, bool depthAndStencil) {
    if (!Graphics::CanDraw()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, Target()->FramebufferForDrawing());
    // OpenGL clears ignore the viewport but obey the scissor, so the viewport takes the scissor's
    // place here. The queue's own scissor does not limit a clear; the next draw sets it again.
    gl::SetScissor(TheQueue().viewport);
    gl::Clear(color, depthAndStencil);
}

void CommandBuffer::SetViewProjection(const Mat4& view, const Mat4& projection) {
    PropertyBlock& globals = ShaderGlobals::Properties();
    globals.SetMatrix("_View", view);
    globals.SetMatrix("_Projection", projection);
    // The view is applied first, as matrices act on column vectors from the right.
    globals.SetMatrix("_ViewProjection", projection * view);
    globals.SetMatrix("_InverseViewProjection", glm::inverse(projection * view));
    // The last column of the inverse view is where the view space origin lies in the world, which
    // is the camera.
    globals.SetVector("_CameraPosition", glm::inverse(view)[3]);
}

void CommandBuffer::SetInvertCulling(bool invert) {
    TheQueue().invertCulling = invert;
}

void CommandBuffer::Draw(const DrawCall& call, const Mat4& objectToWorld) {
    if (const std::optional<Submesh> run = IndicesOf(call)) DrawOne(call, *run, objectToWorld, 0);
}

void CommandBuffer::DrawInstanced(const DrawCall& call, std::span<const Mat4> objectToWorld) {
    const std::optional<Submesh> run = IndicesOf(call);
    if (!run || objectToWorld.empty()) return;
    if (call.material->instancing) return DrawMany(call, *run, objectToWorld);
    // Without instancing each matrix becomes a draw of its own, and _FirstInstance carries its
    // number, 0, 1, 2 and so on.
    for (int instance = 0; instance < std::ssize(objectToWorld); ++instance) {
        DrawOne(call, *run, objectToWorld[instance], instance);
    }
}

void CommandBuffer::DrawIndirect(const DrawCall& call, GpuBuffer& arguments, int byteOffset) {
    // All 20 bytes must lie inside: a buffer of 40 bytes allows offsets 0 to 20. One of fewer than
    // 20 makes the limit negative, so no offset fits.
    const bool fits =
        byteOffset >= 0 && byteOffset <= arguments.Count() * arguments.Stride() - IndirectArgumentBytes;
    if (arguments.Kind() != GpuBufferKind::IndirectArguments || !fits) {
        throw Error("The buffer holds no draw arguments at offset {}", byteOffset);
    }
    const std::optional<Submesh> run = IndicesOf(call);
    if (!run) return;
    // The run only tells whether there is something to draw; the range and the instance count come
    // from the buffer. As the CPU does not know them, the draw is counted with no triangles or
    // vertices.
    Count(*run, 0);
    Place(Mat4(1), 0);
    if (!Prepare(call, false, false)) return;
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, arguments.ElementsId());
    glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, ByteOffset(byteOffset));
}

void CommandBuffer::Blit(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material,
                         int pass) {
    SetTarget(destination);
    DrawFullScreen(source, material, pass);
}

void CommandBuffer::DrawFullScreen(Ref<Texture> source, Ref<Material> material, int pass) {
    if (source == Ref<Texture>(Target()))
        throw Error("Texture '{}' cannot be drawn into itself", source->Name());
    if (!material) {
        material = CopyMaterial();
        // A pass number refers to the material that was asked for, so it is dropped with the copy
        // material.
        pass = AllPasses;
    }
    if (!material->shader) return;

    RenderState flat;
    flat.cull = CullMode::Off;
    flat.depthTest = Comparison::Always;
    flat.depthWrite = false;
    TheQueue().blitSource.SetTexture("_MainTex", source);
    DrawCall call{
        .mesh = Mesh::Quad(), .material = material, .properties = &TheQueue().blitSource, .state = &flat};
    // A pass number that the shader does not have matches nothing, so nothing is drawn. Each pass
    // that is drawn counts as a blit.
    for (call.pass = 0; call.pass < material->shader->PassCount(); ++call.pass) {
        if (pass != AllPasses && pass != call.pass) continue;
        Draw(call);
        ++Graphics::CurrentFrame().blits;
    }
}

void CommandBuffer::CopyDepth(RenderTexture& source, RenderTexture& destination) {
    // Checked ahead of CanDraw, so a mismatch throws even where nothing can be drawn.
    if (!source.HasDepth() || !destination.HasDepth() || source.Width() != destination.Width() ||
        source.Height() != destination.Height()) {
        throw Error("Depth is copied only between textures of one size that both have it");
    }
    if (!Graphics::CanDraw()) return;
    // Depth is never resolved: it is where drawing left it.
    gl::CopyFramebuffer(source.FramebufferForDrawing(), destination.FramebufferForDrawing(), source.Width(),
                        source.Height(), GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Ref<RenderTexture> CommandBuffer::AcquireTemporary(ShaderName name,
                                                   const RenderTextureDescription& description) {
    return TemporaryTextures::Pool().Acquire(description, name);
}

void CommandBuffer::ReleaseTemporary(ShaderName name) {
    TemporaryTextures::Pool().Release(name);
}

}  // namespace engine
