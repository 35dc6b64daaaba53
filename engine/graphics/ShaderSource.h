#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/RenderState.h"

namespace engine {

enum class ShaderStage { Any, Vertex, Fragment, Compute };

/// A shader or compute file taken apart at its directives (docs/shaders.md). Needs no GL.
struct ShaderSource {
    static constexpr std::size_t MaxKeywords = 63;

    /// A line of GLSL, and where its author will find it.
    struct Line {
        std::string text;
        ShaderStage stage = ShaderStage::Any;
        std::string file;  ///< Empty for the shader's own.
        int number = 0;

        std::string Place() const;
    };

    /// A pass or a kernel, with the text and settings that it shares with the others.
    struct Pass {
        ShaderName tag;
        RenderState state;
        std::vector<ShaderName> keywords;
        std::vector<Line> lines;
    };

    /// What is bound at the binding point that is its index in `buffers`.
    struct Buffer {
        ShaderName name;
        bool isCounter = false;

        bool operator==(const Buffer&) const = default;
    };

    /// Throws, naming the line, when a directive is wrong.
    static ShaderSource Parse(std::string_view text);
    static void AddInclude(std::string_view name, std::string_view text);

    std::string name;
    int queue = 0;
    PropertyBlock defaults;  ///< The numbers only.
    std::vector<std::pair<ShaderName, Ref<Texture> (*)()>> defaultTextures;
    std::vector<Pass> passes;
    std::vector<Buffer> buffers;
};

/// The name on a text's `#shader` line; empty without one.
std::string_view DeclaredShaderName(std::string_view text);

/// The text with every `#include "path"` replaced by what `read` gives for it. Paths are relative to the file
/// that names them, and errors still name the right file and line afterwards.
std::string InlineShaderIncludes(std::string_view text,
                                 const std::function<std::string(const std::string&)>& read);

}  // namespace engine
