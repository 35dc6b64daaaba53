#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/PropertyBlock.h"

namespace engine {

/// A compute file (docs/shaders.md) with the values and buffers that its kernels run with. Kernels are
/// numbered in the file's order and compiled on first use.
class ComputeShader : public Asset {
public:
    static void Describe(TypeBuilder<ComputeShader>& type);

    /// The compiled kernels, which copies share.
    struct Kernels;

    /// Throws, naming the line, when a directive is wrong.
    explicit ComputeShader(std::string_view text);
    explicit ComputeShader(std::shared_ptr<Kernels> kernels);

    /// The same kernels with values of its own.
    Ref<ComputeShader> Copy() const;

    PropertyBlock properties;

    /// The threads along x in one group of the kernel. Throws when it does not exist or does not compile.
    int GroupWidth(int kernel);
    /// Runs the kernel. Later draws, dispatches and reads see what it wrote. Does nothing where nothing is
    /// drawn.
    void Dispatch(int kernel, int groupsX, int groupsY = 1, int groupsZ = 1);

private:
    std::shared_ptr<Kernels> kernels;
};

}  // namespace engine
