/*
 * Wraps a linked program together with what it needs to be fed. The constructor compiles, then
 * asks GL which uniforms, samplers and storage buffers are active and records them. Use later
 * walks those records and looks up each value in the caller's blocks, where the first block that
 * has it wins. Uniform values are compared with a copy of what was last uploaded, so unchanged
 * ones cost no GL call.
 */
#include "engine/graphics/ShaderProgram.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderCompiler.h"
#include "engine/graphics/SharedAsset.h"

namespace engine {
namespace {

constexpr std::string_view TexelSizeSuffix = "_TexelSize";
constexpr std::string_view ArraySuffix = "[0]";

/// 0 for the types that properties cannot fill.
std::size_t NumbersIn(GLenum type) {
    switch (type) {
        case GL_FLOAT:
        case GL_INT:
        case GL_UNSIGNED_INT:
        case GL_BOOL: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        case GL_FLOAT_MAT4: return 16;
        default: return 0;
    }
}

// Properties are kept as floats, so integer and boolean uniforms are converted here. The static
// vector saves an allocation at each upload, but it is shared by all programs, so two threads must
// not be in here together.
void UploadIntegers(GLint location, GLenum type, const std::vector<float>& numbers) {
    static std::vector<GLint> integers;
    integers.clear();
    for (const float number : numbers) integers.push_back(ToInt(number));
    const auto length = static_cast<GLsizei>(integers.size());
    if (type == GL_UNSIGNED_INT) {
        glUniform1uiv(location, length, reinterpret_cast<const GLuint*>(integers.data()));
    } else {
        glUniform1iv(location, length, integers.data());
    }
}

// The length counts array elements, not floats: two vec4 are 8 numbers with a length of 2. The
// glUniform calls write to the current program, so Use has to have selected it.
void Upload(GLint location, GLenum type, GLsizei length, const std::vector<float>& numbers) {
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, length, numbers.data());
        case GL_FLOAT_VEC2: return glUniform2fv(location, length, numbers.data());
        case GL_FLOAT_VEC3: return glUniform3fv(location, length, numbers.data());
        case GL_FLOAT_VEC4: return glUniform4fv(location, length, numbers.data());
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(location, length, GL_FALSE, numbers.data());
        default: return UploadIntegers(location, type, numbers);
    }
}

/// Makes `kept` start with `numbers` and end in zeros. False when it already did.
bool Store(std::span<const float> numbers, std::vector<float>& kept) {
    // With four numbers 1, 2, 3, 4 kept and 1, 2 given, the result is 1, 2, 0, 0 and true. Surplus
    // numbers are ignored. The comparison is by bytes, so a NaN equals itself and is not sent
    // again each time.
    const std::size_t count = std::min(numbers.size(), kept.size());
    bool changed = count > 0 && std::memcmp(kept.data(), numbers.data(), count * sizeof(float)) != 0;
    if (changed) std::memcpy(kept.data(), numbers.data(), count * sizeof(float));
    // The exchange has to run for every leftover element, which it does because |= does not cut
    // the evaluation short.
    for (std::size_t index = count; index < kept.size(); ++index)
        changed |= std::exchange(kept[index], 0.0f) != 0;
    return changed;
}

/// A shadow map in which nothing casts a shadow.
Ref<Texture> EmptyShadowMap() {
    static Ref<RenderTexture> texture;
    return SharedAsset(texture, "NoShadows",
                       [] { return RenderTextureDescription{.format = TextureFormat::ShadowMap}; });
}

}  // namespace

// Uniforms and buffers can be listed only after linking, which decides which of them are active.
// Errors from all three steps leave with the shader's name in front.
ShaderProgram::ShaderProgram(const ShaderSource& source, const ShaderSource::Pass& pass,
                             std::span<const ShaderStage> stages, const std::string& defines)
    : source(source) {
    try {
        program = CompileProgram(pass, stages, defines);
        ListUniforms();
        ListBuffers();
    } catch (const Error& error) {
        throw Error("Shader '{}', {}", source.name, error.what());
    }
}

void ShaderProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(Id(), index, name.size(), nullptr, &length, &type, name.data());
        AddUniform(name.data(), type, length);
    }
}

void ShaderProgram::AddUniform(std::string name, unsigned type, int length) {
    // Asked for with the name as GL reports it. The suffix is cut afterwards, so that
    // "_Weights[0]" is found in the blocks as "_Weights".
    const GLint location = glGetUniformLocation(Id(), name.c_str());
    if (name.ends_with(ArraySuffix)) name.resize(name.size() - ArraySuffix.size());

    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
        // The sampler's index becomes its texture unit. It is set once, and Use must bind in the
        // same order. This call names the program, so it need not be the current one.
        glProgramUniform1i(Id(), location, static_cast<GLint>(samplers.size()));
        samplers.push_back({name, type == GL_SAMPLER_2D_SHADOW});
        return;
    }
    if (NumbersIn(type) == 0) throw Error("uniform {}: no property has its type", name);
    const bool isTexelSize = name.ends_with(TexelSizeSuffix);
    // For "_MainTex_TexelSize" the texture is "_MainTex". The uploaded copy starts as zeros
    // because GL sets uniforms to zero when it links; that is why Store may skip a first value of
    // zero. An array of 8 vec4 gets 32 floats.
    uniforms.push_back(
        {.name = name,
         .location = location,
         .type = type,
         .length = length,
         .sizeOfTexture = isTexelSize ? name.substr(0, name.size() - TexelSizeSuffix.size()) : "",
         .isScaleAndOffset = name.ends_with("_ST"),
         .uploaded = std::vector<float>(NumbersIn(type) * length)});
}

void ShaderProgram::ListBuffers() {
    GLint count = 0;
    glGetProgramInterfaceiv(Id(), GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &count);
    for (GLint index = 0; index < count; ++index) {
        const GLenum property = GL_BUFFER_BINDING;
        GLint binding = 0;
        glGetProgramResourceiv(Id(), GL_SHADER_STORAGE_BLOCK, index, 1, &property, 1, nullptr, &binding);
        // The binding point doubles as the index into the source's buffers, which BindBuffer uses
        // unchecked. This test is what keeps it in range.
        if (binding >= std::ssize(source.buffers)) throw Error("buffers: declare each of them with BUFFER");
        bufferBindings.push_back(binding);
    }
}

// Default textures are not in the defaults block but in a list of functions beside it, so that
// block is recognised by its address. They are consulted only if the caller passes this very
// block, and at its place in the order. White is the last resort.
Ref<Texture> ShaderProgram::TextureFor(ShaderName name, Blocks blocks) const {
    for (const PropertyBlock* block : blocks) {
        if (block == &source.defaults) {
            for (const auto& [defaulted, texture] : source.defaultTextures) {
                if (defaulted == name) return texture();
            }
        } else if (block != nullptr) {
            if (const Ref<Texture> texture = block->GetTexture(name)) return texture;
        }
    }
    return Texture::White();
}

void ShaderProgram::Update(Uniform& uniform, Blocks blocks) const {
    std::span<const float> numbers;
    // An empty answer means that the block lacks the name, so the search goes on to the next.
    for (const PropertyBlock* block : blocks) {
        if (block != nullptr) numbers = block->GetFloats(uniform.name);
        if (!numbers.empty()) break;
    }

    // Stands in when no block has the value. The initial numbers mean a scale of 1 and no offset;
    // for a texture of 256 by 128 they become 1/256, 1/128, 256, 128. A uniform of another kind
    // stays empty here, and Store turns it into zeros.
    std::array<float, 4> implied{1, 1, 0, 0};
    if (numbers.empty() && uniform.sizeOfTexture) {
        const Ref<Texture> texture = TextureFor(uniform.sizeOfTexture, blocks);
        const Vec2 size(texture->Width(), texture->Height());
        implied = {1 / size.x, 1 / size.y, size.x, size.y};
    }
    if (numbers.empty() && (uniform.sizeOfTexture || uniform.isScaleAndOffset)) numbers = implied;

    if (Store(numbers, uniform.uploaded))
        Upload(uniform.location, uniform.type, uniform.length, uniform.uploaded);
}

// Unlike a texture or a number, a buffer has no fallback, so its absence is an error. A counter
// entry binds the buffer's counter in place of its elements.
void ShaderProgram::BindBuffer(unsigned binding, Blocks blocks) const {
    const auto [name, isCounter] = source.buffers[binding];
    for (const PropertyBlock* block : blocks) {
        if (const Ref<GpuBuffer> buffer = block != nullptr ? block->GetBuffer(name) : Ref<GpuBuffer>()) {
            glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding,
                             isCounter ? buffer->CounterId() : buffer->ElementsId());
            return;
        }
    }
    throw Error("Shader '{}' has not been given the buffer {}", source.name, name.Text());
}

void ShaderProgram::Use(Blocks blocks) {
    static GLuint previous = 0;
    // The static is shared by all programs and serves the statistics only; glUseProgram is called
    // either way.
    if (std::exchange(previous, Id()) != Id()) ++Graphics::CurrentFrame().programChanges;
    // Has to come before the updates, whose uploads go to whichever program is current.
    glUseProgram(Id());

    for (Uniform& uniform : uniforms) Update(uniform, blocks);
    for (const unsigned binding : bufferBindings) BindBuffer(binding, blocks);
    for (GLenum unit = 0; unit < samplers.size(); ++unit) {
        Ref<Texture> texture = TextureFor(samplers[unit].name, blocks);
        // A shadow sampler needs a depth texture to compare against. If the blocks yield an
        // ordinary one, the empty shadow map takes its place and nothing is in shadow.
        if (samplers[unit].isShadow && texture->Format() != TextureFormat::ShadowMap)
            texture = EmptyShadowMap();
        glActiveTexture(GL_TEXTURE0 + unit);
        texture->Bind();
    }
}

}  // namespace engine
