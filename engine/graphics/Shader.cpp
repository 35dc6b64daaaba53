/*
 * Finds shaders by name and compiles their passes on demand. The constructor parses the text and
 * enters the shader in a list of loaded ones, which Find searches before it turns to the built-in
 * texts and then to the resources. Program packs the keywords that are on, given or global, into a
 * mask and hands it to Compiled, which returns the cached variant or builds it.
 */
#include "engine/graphics/Shader.h"

#include <map>
#include <ranges>

#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Sits just above the bits 0..MaxKeywords - 1, so a pass with at most MaxKeywords keywords cannot
// collide with it.
constexpr std::uint64_t InstancedBit = std::uint64_t{1} << ShaderSource::MaxKeywords;
constexpr ShaderStage DrawingStages[] = {ShaderStage::Vertex, ShaderStage::Fragment};

// Keys and values are views, so what they point at has to outlive the table.
std::map<std::string_view, std::string_view>& BuiltInTexts() {
    static std::map<std::string_view, std::string_view> texts;
    return texts;
}

/// Oldest first.
std::vector<const Shader*>& Loaded() {
    return Immortal<std::vector<const Shader*>>();
}

/// One bit for each of the pass's keywords that is on.
std::uint64_t KeywordBits(const ShaderSource::Pass& pass, const KeywordSet& own) {
    // A bit's place is the keyword's index in this pass, so a mask means nothing for another pass.
    // With keywords A, B, C and A and C on, the result is binary 101, or 5.
    std::uint64_t bits = 0;
    for (std::size_t index = 0; index < pass.keywords.size(); ++index) {
        const ShaderName keyword = pass.keywords[index];
        if (own.Has(keyword) || ShaderGlobals::Keywords().Has(keyword)) bits |= std::uint64_t{1} << index;
    }
    return bits;
}

std::string DefinesFor(const ShaderSource::Pass& pass, std::uint64_t bits) {
    std::string defines = bits & InstancedBit ? "#define INSTANCED 1\n" : "";
    for (std::size_t index = 0; index < pass.keywords.size(); ++index) {
        if (bits >> index & 1) defines += "#define " + pass.keywords[index].Text() + " 1\n";
    }
    return defines;
}

const ShaderSource::Pass& PassOf(const ShaderSource& source, int pass) {
    if (pass < 0 || pass >= std::ssize(source.passes))
        throw Error("Shader '{}' has no pass {}", source.name, pass);
    return source.passes[pass];
}

}  // namespace

struct Shader::Variant {
    int pass;
    std::uint64_t bits;
    std::unique_ptr<ShaderProgram> program;  ///< Null when it does not compile.
};

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.StaticMethod("Find", [](const std::string& name) { return Find(name); })
        .Property("isSupported", &Shader::IsSupported)
        .Property("passCount", &Shader::PassCount);
}

Shader::Shader(std::string_view text) : source(std::make_unique<ShaderSource>(ShaderSource::Parse(text))) {
    SetName(source->name);
    Loaded().push_back(this);
}

Shader::~Shader() {
    std::erase(Loaded(), this);
}

// Walks backwards so that the newest of several shaders with one name wins. The list holds plain
// pointers until the destructor runs, hence the test for shaders that are no longer alive.
Ref<Shader> Shader::Find(std::string_view name) {
    for (const Shader* shader : Loaded() | std::views::reverse) {
        if (shader->IsAlive() && shader->source->name == name) return shader;
    }
    const auto builtIn = BuiltInTexts().find(name);
    return builtIn != BuiltInTexts().end() ? Create<Shader>(builtIn->second) : Resources::Load<Shader>(name);
}

void Shader::AddBuiltIn(std::string_view text) {
    // For a name that is already there only the text is replaced. The key stays the view first
    // stored, so what that points at must live on too.
    BuiltInTexts().insert_or_assign(DeclaredShaderName(text), text);
}

bool Shader::IsBuiltIn(std::string_view name) {
    return BuiltInTexts().contains(name);
}

void Shader::AddInclude(std::string_view name, std::string_view text) {
    ShaderSource::AddInclude(name, text);
}

int Shader::PassCount() const {
    return static_cast<int>(source->passes.size());
}

ShaderName Shader::PassTag(int pass) const {
    return PassOf(*source, pass).tag;
}

const RenderState& Shader::PassState(int pass) const {
    return PassOf(*source, pass).state;
}

int Shader::FindPass(ShaderName tag) const {
    for (int pass = 0; pass < PassCount(); ++pass) {
        if (source->passes[pass].tag == tag) return pass;
    }
    return -1;
}

int Shader::Queue() const {
    return source->queue;
}

const PropertyBlock& Shader::Defaults() const {
    return source->defaults;
}

// Compiles through the same cache as drawing, so the variants without keywords are ready
// afterwards. It stops at the first pass that fails.
bool Shader::IsSupported() {
    if (!Graphics::CanDraw()) return true;
    for (int pass = 0; pass < PassCount(); ++pass) {
        if (Compiled(pass, 0) == nullptr) return false;
    }
    return true;
}

ShaderProgram* Shader::Program(int pass, const KeywordSet& keywords, bool instanced) {
    // PassOf throws for a bad pass number here, which lets Compiled index the passes unchecked.
    return Compiled(pass, KeywordBits(PassOf(*source, pass), keywords) | (instanced ? InstancedBit : 0));
}

ShaderProgram* Shader::Compiled(int pass, std::uint64_t bits) {
    for (const Variant& variant : variants) {
        if (variant.pass == pass && variant.bits == bits) return variant.program.get();
    }
    std::unique_ptr<ShaderProgram> program;
    try {
        const ShaderSource::Pass& text = source->passes[pass];
        program = std::make_unique<ShaderProgram>(*source, text, DrawingStages, DefinesFor(text, bits));
    } catch (const Error& error) {
        // The flag belongs to the shader, not to the variant, so later failures in other passes or
        // keyword sets stay silent.
        if (!std::exchange(hasReportedError, true)) Log::Error(error.what());
    }
    // A failure is stored too, as null; otherwise a broken pass would be compiled again at every
    // draw. The pointer returned survives growth of the vector, because the program itself lives
    // on the heap.
    variants.push_back({pass, bits, std::move(program)});
    return variants.back().program.get();
}

}  // namespace engine
