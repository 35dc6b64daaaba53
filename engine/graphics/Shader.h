#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/KeywordSet.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/RenderState.h"

namespace engine {

class ShaderProgram;
struct ShaderSource;

/// The render queues that mean something; lower ones are drawn first.
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Opaque = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int LastOpaque = 2500;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
    static constexpr int Last = 5000;
};

/// A shader file (docs/shaders.md): tagged passes, each compiled for a set of keywords when it is first drawn
/// with them. A pass that does not compile logs one error with the shader's name and the line, and draws
/// nothing.
class Shader : public Asset {
public:
    static void Describe(TypeBuilder<Shader>& type);

    /// The tag of a pass that names none.
    static constexpr const char* DefaultTag = "SRPDefaultUnlit";

    /// Takes its name from the text's `#shader` line. Throws, naming the line, when a directive is wrong.
    explicit Shader(std::string_view text);
    ~Shader() override;

    /// The newest loaded shader of that name, else the engine's own, else the built-in resource, else none.
    static Ref<Shader> Find(std::string_view name);
    /// Adds one of the engine's own shaders, which `Find` makes on first need. The text must live for ever.
    static void AddBuiltIn(std::string_view text);
    static bool IsBuiltIn(std::string_view name);
    /// Adds what `#include <name>` stands for. The text must live for ever.
    static void AddInclude(std::string_view name, std::string_view text);

    int PassCount() const;
    /// These two throw for a pass outside 0..PassCount() - 1.
    ShaderName PassTag(int pass) const;
    const RenderState& PassState(int pass) const;
    /// The first pass with the tag, or -1.
    int FindPass(ShaderName tag) const;

    int Queue() const;
    /// The values of its `#property` lines.
    const PropertyBlock& Defaults() const;

    /// Whether every pass compiles with no keyword on. True where nothing is drawn.
    bool IsSupported();

    /// The pass as compiled for these keywords and the global ones; null when it does not compile. For the
    /// engine's drawing code.
    ShaderProgram* Program(int pass, const KeywordSet& keywords, bool instanced);

private:
    struct Variant;

    /// `bits` has one bit for each of the keywords of the pass, and one for instancing.
    ShaderProgram* Compiled(int pass, std::uint64_t bits);

    std::unique_ptr<ShaderSource> source;
    std::vector<Variant> variants;
    bool hasReportedError = false;
};

}  // namespace engine
