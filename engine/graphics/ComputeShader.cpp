/*
 * Runs compute kernels parsed from one source text. The parsed source and its programs sit in a
 * shared block, while each shader object has its own property values, so copies differ in values
 * but not in code. Dispatch checks the group counts, binds the values, starts the kernel and then
 * sets a barrier for whatever uses the results.
 */
#include "engine/graphics/ComputeShader.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <array>

#include "engine/base/Error.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderBindings.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/graphics/ShaderProgram.h"

namespace engine {
namespace {

constexpr ShaderStage ComputeStages[] = {ShaderStage::Compute};
constexpr int MaxGroups = 65535;  // What every device can run along one axis.

}  // namespace

struct ComputeShader::Kernels {
    explicit Kernels(std::string_view text)
        : source(ShaderSource::Parse(text)), programs(source.passes.size()) {}

    ShaderProgram& Program(int kernel) {
        if (kernel < 0 || kernel >= std::ssize(programs))
            throw Error("Shader '{}' has no kernel {}", source.name, kernel);
        // The slot is filled only once the program is built, so a kernel whose construction throws
        // is tried again on the next request.
        if (!programs[kernel]) {
            programs[kernel] =
                std::make_unique<ShaderProgram>(source, source.passes[kernel], ComputeStages, "");
        }
        return *programs[kernel];
    }

    ShaderSource source;
    std::vector<std::unique_ptr<ShaderProgram>> programs;
};

void ComputeShader::Describe(TypeBuilder<ComputeShader>& type) {
    DescribePropertySetters<&ComputeShader::properties>(type);
    type.Method("Copy", &ComputeShader::Copy);
}

ComputeShader::ComputeShader(std::string_view text) : ComputeShader(std::make_shared<Kernels>(text)) {}

ComputeShader::ComputeShader(std::shared_ptr<Kernels> kernels) : kernels(std::move(kernels)) {
    SetName(this->kernels->source.name);
}

Ref<ComputeShader> ComputeShader::Copy() const {
    const Ref<ComputeShader> copy = Create<ComputeShader>(kernels);
    copy->properties = properties;
    return copy;
}

int ComputeShader::GroupWidth(int kernel) {
    // The size is read from the finished program, so asking for it builds the kernel if need be.
    std::array<GLint, 3> size{};
    glGetProgramiv(kernels->Program(kernel).Id(), GL_COMPUTE_WORK_GROUP_SIZE, size.data());
    return size[0];
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    const auto [fewest, most] = std::minmax({groupsX, groupsY, groupsZ});
    // Zero groups are allowed and run nothing. The check comes before CanDraw, so bad counts throw
    // even where nothing is drawn.
    if (fewest < 0 || most > MaxGroups)
        throw Error("A kernel cannot run {} x {} x {} groups", groupsX, groupsY, groupsZ);
    if (!Graphics::CanDraw()) return;

    const PropertyBlock* blocks[] = {&properties, &kernels->source.defaults, &ShaderGlobals::Properties()};
    kernels->Program(kernel).Use(blocks);
    glDispatchCompute(groupsX, groupsY, groupsZ);
    // Shader writes to buffers are not ordered with later commands by themselves. The bits cover
    // storage buffers read by shaders, buffer copies and updates, and the arguments of indirect
    // draws.
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT | GL_COMMAND_BARRIER_BIT);
    ++Graphics::CurrentFrame().dispatches;
}

}  // namespace engine
