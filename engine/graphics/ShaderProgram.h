#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/graphics/GlObject.h"
#include "engine/graphics/ShaderSource.h"

namespace engine {

/// One pass or kernel, compiled for one set of keywords.
class ShaderProgram {
public:
    /// The first attribute location of an instance's matrix, which takes four.
    static constexpr unsigned InstanceMatrixLocation = 8;

    /// Where values are looked for, in order. Entries may be null.
    using Blocks = std::span<const PropertyBlock* const>;

    /// `defines` go before the text. `source` must outlive the program. Throws, naming the shader and the
    /// line, when it does not compile.
    ShaderProgram(const ShaderSource& source, const ShaderSource::Pass& pass,
                  std::span<const ShaderStage> stages, const std::string& defines);

    /// Makes it the current program and gives every uniform, sampler and buffer its value. May change the
    /// bound frame buffer. Throws when a buffer is missing.
    void Use(Blocks blocks);

    unsigned Id() const { return program.Id(); }

private:
    struct Uniform {
        ShaderName name;
        int location = 0;
        unsigned type = 0;
        int length = 1;
        ShaderName sizeOfTexture;  ///< The texture that a "_TexelSize" uniform tells of.
        bool isScaleAndOffset = false;
        std::vector<float> uploaded;
    };

    struct Sampler {
        ShaderName name;
        bool isShadow = false;
    };

    void ListUniforms();
    void AddUniform(std::string name, unsigned type, int length);
    void ListBuffers();
    Ref<Texture> TextureFor(ShaderName name, Blocks blocks) const;
    void Update(Uniform& uniform, Blocks blocks) const;
    void BindBuffer(unsigned binding, Blocks blocks) const;

    const ShaderSource& source;
    GlObject program;
    std::vector<Uniform> uniforms;
    std::vector<Sampler> samplers;  ///< By texture unit.
    std::vector<unsigned> bufferBindings;
};

}  // namespace engine
