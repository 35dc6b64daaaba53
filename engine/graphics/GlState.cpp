/*
 * Turns render states, rectangles and clears into GL calls. Apply takes a state part by part, puts
 * a default where a part has no value, and hands each one to a small helper. The helpers neither
 * read back nor remember what GL had before, so the context is the only state that they share.
 * Clear and CopyFramebuffer leave their masks, scissor and bindings behind, and the next draw has
 * to set its own.
 */
#include "engine/graphics/GlState.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/Picture.h"

namespace engine::gl {
namespace {

// In the order of the enumerations that they translate.
constexpr std::array<GLenum, 10> BlendFactors{
    GL_ZERO,      GL_ONE,
    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
};
// Translate indexes these tables by the enumeration's value, so an entry that moves here has to
// move there too.
constexpr std::array<GLenum, 8> Comparisons{GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                            GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr std::array<GLenum, 6> StencilOperations{GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};

// One bit for each channel, red in the lowest and alpha in the highest.
constexpr unsigned AllChannels = 0b1111;

template <std::size_t Size, class Enum>
GLenum Translate(const std::array<GLenum, Size>& table, Enum value) {
    // Unlike the index operator, at() throws when the value lies beyond the table.
    return table.at(static_cast<std::size_t>(value));
}

/// Returns `on`, so that a caller can leave out the rest of a setting that is off.
bool Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
    return on;
}

void ApplyBlend(const BlendState& blend) {
    // A blend equal to the default counts as none. The factors then stay as they were, since GL
    // ignores them while blending is off.
    if (!Switch(GL_BLEND, blend != BlendState{})) return;
    glBlendFuncSeparate(Translate(BlendFactors, blend.source), Translate(BlendFactors, blend.destination),
                        Translate(BlendFactors, blend.sourceAlpha),
                        Translate(BlendFactors, blend.destinationAlpha));
}

void ApplyCull(CullMode cull, bool swapFaces) {
    // Clockwise triangles face the front here unless swapFaces is set, whereas GL starts out with
    // counter-clockwise ones.
    glFrontFace(swapFaces ? GL_CCW : GL_CW);
    if (Switch(GL_CULL_FACE, cull != CullMode::Off)) glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

void ApplyDepth(Comparison test, bool write, const DepthOffset& offset) {
    // GL writes no depth while the depth test is off. A state that writes but compares with Always
    // therefore keeps the test on, and only Always without writing turns it off.
    Switch(GL_DEPTH_TEST, write || test != Comparison::Always);
    glDepthFunc(Translate(Comparisons, test));
    glDepthMask(write);
    if (Switch(GL_POLYGON_OFFSET_FILL, offset != DepthOffset{})) glPolygonOffset(offset.slope, offset.units);
}

void ApplyStencil(const StencilState& stencil) {
    if (!Switch(GL_STENCIL_TEST, stencil != StencilState{})) return;
    glStencilFunc(Translate(Comparisons, stencil.comparison), stencil.reference, stencil.readMask);
    // The stencil value changes only where both the stencil test and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, Translate(StencilOperations, stencil.onPass));
    glStencilMask(stencil.writeMask);
}

void ApplyColorMask(unsigned mask) {
    // A mask of 0b0111 writes red, green and blue and leaves alpha alone.
    glColorMask(mask & 1, mask >> 1 & 1, mask >> 2 & 1, mask >> 3 & 1);
}

/// Calls `use` with x, y, width and height. The edges are rounded, so rectangles that touch leave no gap.
void WithWholePixels(const Rect& rect, void (*use)(GLint, GLint, GLsizei, GLsizei)) {
    static constexpr int Limit = 4 * Picture::MaxEdge;
    // Clamping each edge first keeps the subtractions below within 8 * MaxEdge.
    const auto whole = [](float edge) { return std::clamp(ToInt(std::round(edge)), -Limit, Limit); };
    const int x = whole(rect.x);
    const int y = whole(rect.y);
    // The size is the distance between two rounded edges, not a rounded width. With x 0.4 and
    // width 10.2 the edges become 0 and 11, and a neighbour that starts at 10.6 starts at 11 as
    // well. GL rejects negative sizes, so these become 0.
    use(x, y, std::max(0, whole(rect.x + rect.width) - x), std::max(0, whole(rect.y + rect.height) - y));
}

}  // namespace

// A state without any values means no blending, culled back faces, a LessEqual depth test with
// writing, no stencil and all four channels.
void Apply(const RenderState& state, bool swapFaces) {
    ApplyBlend(state.blend.value_or(BlendState{}));
    ApplyCull(state.cull.value_or(CullMode::Back), swapFaces);
    ApplyDepth(state.depthTest.value_or(Comparison::LessEqual), state.depthWrite.value_or(true),
               state.depthOffset.value_or(DepthOffset{}));
    ApplyStencil(state.stencil.value_or(StencilState{}));
    ApplyColorMask(state.colorMask.value_or(AllChannels));
}

void SetViewport(const Rect& pixels) {
    WithWholePixels(pixels, glViewport);
}

void SetScissor(const std::optional<Rect>& pixels) {
    // Without a rectangle the old box stays in GL but has no effect.
    if (Switch(GL_SCISSOR_TEST, pixels.has_value())) WithWholePixels(*pixels, glScissor);
}

void Clear(const std::optional<Color>& color, bool depthAndStencil) {
    GLbitfield buffers = 0;
    if (color) {
        // glClear obeys the write masks, so a mask left by an earlier draw would keep some
        // channels from being cleared.
        ApplyColorMask(AllChannels);
        glClearColor(color->r, color->g, color->b, color->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (depthAndStencil) {
        // The same holds for the depth and stencil masks.
        glDepthMask(GL_TRUE);
        glStencilMask(StencilState{}.writeMask);
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(buffers);
}

void CopyFramebuffer(unsigned source, unsigned destination, int width, int height, unsigned bufferBits) {
    // The scissor also cuts blits, and a box left on would copy only part of the picture.
    SetScissor(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles are equal, so nothing is scaled. GL accepts only GL_NEAREST when the bits
    // include depth or stencil.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, bufferBits, GL_NEAREST);
}

}  // namespace engine::gl
