#pragma once

#include <utility>

namespace engine {

/// Owns one object of the GL context, or none.
class GlObject {
public:
    enum class Kind { Texture, Renderbuffer, Framebuffer, Buffer, VertexArray, Program };

    GlObject() = default;
    /// Makes the object, and the context first if need be.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Id() const { return id; }
    explicit operator bool() const { return id != 0; }

    /// How many objects exist, of all kinds or of one.
    static int Count();
    static int Count(Kind kind);

private:
    Kind kind = Kind::Texture;
    unsigned id = 0;
};

}  // namespace engine
