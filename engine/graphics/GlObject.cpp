/*
 * Owns single OpenGL names and keeps a tally of the live ones by kind. The constructor creates and
 * counts, the destructor uncounts and deletes, and a zero id marks an object that owns nothing.
 */
#include "engine/graphics/GlObject.h"

#include <GLES3/gl31.h>

#include <array>
#include <numeric>

#include "engine/device/Display.h"

namespace engine {
namespace {

using Kind = GlObject::Kind;

// Sized by Kind::Program, which therefore has to stay the last enumerator.
std::array<int, static_cast<int>(Kind::Program) + 1> counts;

GLuint Generate(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void Delete(Kind kind, GLuint id) {
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind) {
    // Names can only be made with a context, so this comes before Generate and the tally.
    Display::RequireContext();
    id = Generate(kind);
    ++counts[static_cast<int>(kind)];
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // The old name moves into the local object by the swaps and is deleted when that goes out of
    // scope.
    GlObject taken(std::move(other));
    std::swap(kind, taken.kind);
    std::swap(id, taken.id);
    return *this;
}

GlObject::~GlObject() {
    if (id == 0) return;
    // Uncounted even when the context is already gone, so the tally follows the owners and not the
    // driver.
    --counts[static_cast<int>(kind)];
    // When the process ends, the context may go first and take its objects along.
    if (Display::HasContext()) Delete(kind, id);
}

int GlObject::Count() {
    return std::reduce(counts.begin(), counts.end());
}

int GlObject::Count(Kind kind) {
    return counts[static_cast<int>(kind)];
}

}  // namespace engine
