/*
 * Gives a texture the framebuffers that let it be drawn into and read back. They are made when
 * first needed, by drawing, reading or `Upload`. With multisampling, drawing goes to a separate
 * framebuffer, and `Resolve` copies its colours into the texture before they are used. Asking for
 * the drawing framebuffer marks the copy and the mipmaps as outdated; the reading side and
 * `Upload` bring up to date what they need.
 */
#include "engine/graphics/RenderTexture.h"

#include <GLES3/gl31.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/GlState.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/TemporaryTextures.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

bool IsColorFormat(TextureFormat format) {
    return format == TextureFormat::Rgba8 || format == TextureFormat::RgbaHalf;
}

// Leaves the new framebuffer bound, so that the attachments made next go to it.
GlObject BindNewFramebuffer() {
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    return framebuffer;
}

// Attaches to the framebuffer that is bound at the time. A sample count of 1 or less becomes 0,
// which asks GL for plain storage.
GlObject AttachNewRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

}  // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    const auto create = [](int width, int height, int depthBits) {
        return Create<RenderTexture>(
            RenderTextureDescription{.width = width, .height = height, .depthBits = depthBits});
    };
    type.Base<Texture>().StaticMethod("New", create, {0}).Property("hasDepth", &RenderTexture::HasDepth);
}

RenderTexture::RenderTexture(const RenderTextureDescription& description)
    : Texture(WithoutPixels{}, description.width, description.height, description.format,
              description.mipmaps && IsColorFormat(description.format)),
      description(description) {
    // The base is built by now, so `Format` can be asked. Refusing here reports a bad format at
    // creation rather than at the first draw.
    if (!HasColor() && Format() != TextureFormat::Depth && Format() != TextureFormat::ShadowMap) {
        throw Error("Nothing can be drawn into a texture of format {}", static_cast<int>(Format()));
    }
    filter = description.filter;
    wrap = TextureWrap::Clamp;
}

Ref<RenderTexture> RenderTexture::AcquireTemporary(const RenderTextureDescription& description) {
    return TemporaryTextures::Pool().Acquire(description);
}

void RenderTexture::ReleaseTemporary(Ref<RenderTexture> texture) {
    TemporaryTextures::Pool().Release(texture);
}

bool RenderTexture::HasColor() const {
    return IsColorFormat(Format());
}

bool RenderTexture::HasDepth() const {
    // A depth format counts even with `depthBits` at 0. Only whether the number is above 0
    // matters, not its size.
    return description.depthBits > 0 || !HasColor();
}

void RenderTexture::RequireFramebuffers() {
    if (framebuffer) return;
    CreateFramebuffers();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // `framebuffer` also tells whether the setup is done; emptying it makes the next call try
        // again.
        framebuffer = {};
        throw Error("This device cannot draw into texture '{}'", Name());
    }
    // New storage has undefined contents, and a leftover scissor would limit the clear to a part
    // of it.
    gl::SetScissor(std::nullopt);
    gl::Clear(Color::Clear(), true);
    // The clear went to the framebuffer for drawing, so a multisampled one still has to be copied
    // into the texture.
    needsResolve = needsMipmaps = true;
}

void RenderTexture::CreateFramebuffers() {
    AllocateStorage();
    framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, HasColor() ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_STENCIL_ATTACHMENT,
                           GL_TEXTURE_2D, storage.Id(), 0);
    if (!HasColor()) return;

    // Asking for 8 samples on a device that allows 4 gives 4.
    const int samples = std::min(description.samples, Graphics::MaxSamples());
    if (samples > 1) {
        // This one stays bound, so the depth buffer below joins it and not the texture's own
        // framebuffer. Both buffers get the same sample count, as GL requires of attachments that
        // are used together.
        multisampledFramebuffer = BindNewFramebuffer();
        multisampledColor =
            AttachNewRenderbuffer(GL_COLOR_ATTACHMENT0, GlFormat(Format()), Width(), Height(), samples);
    }
    if (HasDepth()) {
        depthBuffer = AttachNewRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GlFormat(TextureFormat::Depth),
                                            Width(), Height(), samples);
    }
}

void RenderTexture::Resolve() {
    // The flag drops even without multisampling, where drawing went straight into the texture.
    if (!std::exchange(needsResolve, false) || !multisampledFramebuffer) return;
    gl::CopyFramebuffer(multisampledFramebuffer.Id(), framebuffer.Id(), Width(), Height(),
                        GL_COLOR_BUFFER_BIT);
}

// Ask again before each new round of drawing: a read or an `Upload` in between clears the flags,
// and later drawing under an old id would not set them.
unsigned RenderTexture::FramebufferForDrawing() {
    RequireFramebuffers();
    needsResolve = needsMipmaps = true;
    return multisampledFramebuffer ? multisampledFramebuffer.Id() : framebuffer.Id();
}

unsigned RenderTexture::FramebufferForReading() {
    RequireFramebuffers();
    Resolve();
    return framebuffer.Id();
}

void RenderTexture::Upload() {
    RequireFramebuffers();
    // Must precede the mipmaps, which are built from the texture's full-size level.
    Resolve();
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    if (std::exchange(needsMipmaps, false) && HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

Picture RenderTexture::ReadPixels() {
    if (!HasColor()) throw Error("Texture '{}' holds depth and has no colours to read", Name());
    Picture picture(Width(), Height());
    // Without a device to draw with, the result is transparent black in the right size.
    if (!Graphics::CanDraw()) return picture;

    // The argument is evaluated first, so any framebuffers bound while creating or resolving are
    // replaced by this binding.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferForReading());
    if (Format() == TextureFormat::Rgba8) {
        // GL also starts with the bottom row, so nothing is turned over, and four-byte pixels
        // leave no padding at GL's default alignment.
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        return picture;
    }
    std::vector<Color> colors(picture.pixels.size());
    // For floating-point colours GL ES promises reading as RGBA floats, so they are converted to
    // bytes afterwards.
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_FLOAT, colors.data());
    std::ranges::transform(colors, picture.pixels.begin(), ToColor32);
    return picture;
}

}  // namespace engine
