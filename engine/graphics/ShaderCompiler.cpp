/*
 * Turns a parsed pass into a linked GL program. For each stage, Compose joins the version, the
 * defines, the engine's declarations and the pass's lines into one text, which AttachStage
 * compiles. When the driver objects, FirstError picks one message from its log and maps the line
 * number back to the author's file. That mapping works because Compose and the error path both
 * take their lines from LinesOf, in the same order.
 */
#include "engine/graphics/ShaderCompiler.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/Error.h"

namespace engine {
namespace {

// GLSL ES demands the version before anything else, so even the defines come after it.
constexpr std::string_view Version = "#version 310 es\n";

constexpr std::string_view Precision = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

constexpr std::string_view DrawingDeclarations = R"(
uniform mat4 _View, _Projection, _ViewProjection, _InverseViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _TargetSize;
uniform float _Time;
)";

// An instanced matrix is an attribute that fills locations 8 to 11, one for each column.
// NormalToWorld uses cofactors in place of an inverse transpose, which avoids dividing by a
// determinant that may be zero. Under a scale of (2, 1, 1) they are the diagonal (1, 2, 2), so the
// normal (1, 1, 0) turns towards (1, 2, 0) and stays upright on the stretched surface. The dot
// product is the determinant; its sign undoes the flip that mirroring causes.
constexpr std::string_view VertexDeclarations = R"(
#define VERTEX
#define varying out
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Tangent;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec2 a_Uv0;
layout(location = 5) in vec2 a_Uv1;
layout(location = 6) in vec4 a_BoneIndices;
layout(location = 7) in vec4 a_BoneWeights;
#ifdef INSTANCED
layout(location = 8) in mat4 _ObjectToWorld;
#else
uniform mat4 _ObjectToWorld;
#endif
uniform int _FirstInstance;
#define INSTANCE_ID (gl_InstanceID + _FirstInstance)

vec3 ObjectToWorld(vec3 point) { return (_ObjectToWorld * vec4(point, 1.0)).xyz; }
vec4 ObjectToClip(vec3 point) { return _ViewProjection * vec4(ObjectToWorld(point), 1.0); }
vec3 NormalToWorld(vec3 normal) {
    mat3 axes = mat3(_ObjectToWorld);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    return normalize(cofactors * normal) * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}
)";

constexpr std::string_view FragmentDeclarations = R"(
#define FRAGMENT
#define varying in
layout(location = 0) out vec4 fragColor;
vec2 ScreenUv() { return gl_FragCoord.xy * _TargetSize.zw; }
)";

// Serves both as code to insert and as the text to search for, so a pass that spaces its own
// declaration differently is not recognised.
constexpr std::string_view UvDeclaration = "varying vec2 uv;";
// Needs no matrices: the corner (0, 0) lands at (-1, -1) in clip space and (1, 1) at (1, 1).
constexpr std::string_view BlitVertexMain = R"(
void main() {
    uv = a_Uv0;
    gl_Position = vec4(a_Uv0 * 2.0 - 1.0, 0.0, 1.0);
}
)";

using Line = ShaderSource::Line;
using Log = std::array<char, 2048>;

std::vector<const Line*> LinesOf(const ShaderSource::Pass& pass, ShaderStage stage) {
    std::vector<const Line*> lines;
    for (const Line& line : pass.lines) {
        if (line.stage == ShaderStage::Any || line.stage == stage) lines.push_back(&line);
    }
    return lines;
}

std::string Compose(const ShaderSource::Pass& pass, ShaderStage stage, const std::string& defines) {
    std::string text = std::string(Version).append(defines).append(Precision);
    if (stage != ShaderStage::Compute) {
        text.append(DrawingDeclarations)
            .append(stage == ShaderStage::Vertex ? VertexDeclarations : FragmentDeclarations);
        // A pass without a line meant for the vertex stage alone gets the ready-made vertex
        // shader. Its shared lines are then left out of that stage and reach the fragment stage
        // only.
        const bool isBlit = std::ranges::count(pass.lines, ShaderStage::Vertex, &Line::stage) == 0;
        if (isBlit && stage == ShaderStage::Vertex) return text.append(UvDeclaration).append(BlitVertexMain);
        const auto declaresUv = [](const Line& line) {
            return line.text.find(UvDeclaration) != std::string::npos;
        };
        if (isBlit && std::ranges::none_of(pass.lines, declaresUv)) text += UvDeclaration;
    }
    text += "\n#line 1\n";
    for (const Line* line : LinesOf(pass, stage)) text.append(line->text).push_back('\n');
    return text;
}

/// The first error of a driver's log, which names its place as "0:LINE", with that place as the author knows
/// it.
std::string FirstError(std::string_view log, const std::vector<const Line*>& lines) {
    // A search that finds nothing gives npos, the largest value, so the minimum is the earlier
    // word that was found. If that word is on the first line, rfind gives npos as well, and adding
    // 1 wraps to 0 and removes nothing.
    const std::size_t word = std::min(log.find("error"), log.find("ERROR"));
    if (word != log.npos) log.remove_prefix(log.rfind('\n', word) + 1);
    log = log.substr(0, log.find('\n'));

    std::size_t number = 0;
    // From "ERROR: 0:12: 'x' undeclared" this takes 12 and leaves "'x' undeclared". Without digits
    // the number stays 0, and without a following space the rest of the message becomes empty.
    if (const std::size_t place = log.find("0:"); place != log.npos) {
        std::from_chars(log.begin() + place + 2, log.end(), number);
        log.remove_prefix(std::min(log.find(' ', place), log.size() - 1) + 1);
    }
    if (number == 0 || lines.empty()) return std::string(log);
    // Driver lines count from 1. A number past the end, as for a brace that is never closed, is
    // held to the last line.
    return lines[std::min(number, lines.size()) - 1]->Place() + ": " + std::string(log);
}

GLenum GlStage(ShaderStage stage) {
    if (stage == ShaderStage::Compute) return GL_COMPUTE_SHADER;
    return stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER;
}

void AttachStage(GLuint program, const ShaderSource::Pass& pass, ShaderStage stage,
                 const std::string& defines) {
    const std::string text = Compose(pass, stage, defines);
    const char* characters = text.c_str();
    // The shader is attached and marked for deletion before it is compiled, so the throw below has
    // nothing of its own to clean up.
    const GLuint shader = glCreateShader(GlStage(stage));
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program goes.
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    Log log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw Error(FirstError(log.data(), LinesOf(pass, stage)));
}

}  // namespace

GlObject CompileProgram(const ShaderSource::Pass& pass, std::span<const ShaderStage> stages,
                        const std::string& defines) {
    GlObject program(GlObject::Kind::Program);
    for (const ShaderStage stage : stages) AttachStage(program.Id(), pass, stage, defines);
    glLinkProgram(program.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (linked) return program;
    Log log{};
    glGetProgramInfoLog(program.Id(), log.size(), nullptr, log.data());
    // Linking concerns the stages together, so there is no single list of lines to map to; the
    // empty list makes FirstError leave out the place.
    throw Error("pass {}: {}", pass.tag.Text(), FirstError(log.data(), {}));
}

}  // namespace engine
