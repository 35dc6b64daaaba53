/*
 * Holds the screen's picture in a render texture and closes each frame. FinishFrame shows that
 * picture in the window, or waits for the GPU if there is only a context, and then finishes the
 * pool's frame and turns over the statistics. These are two file-wide records: callers add to the
 * one from CurrentFrame, and LastFrame gives the finished one.
 */
#include "engine/graphics/Graphics.h"

#include <GLES3/gl31.h>

#include "engine/base/Files.h"
#include "engine/device/Display.h"
#include "engine/device/Screen.h"
#include "engine/graphics/GlState.h"
#include "engine/graphics/SharedAsset.h"
#include "engine/graphics/TemporaryTextures.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Until the first frame ends, lastFrame has the number 0 and no counts.
DrawStatistics currentFrame{.frame = 1};
DrawStatistics lastFrame;

void ShowInWindow(RenderTexture& picture) {
    constexpr unsigned WindowFramebuffer = 0;
    // The copy has to come before the swap, which presents what framebuffer 0 holds.
    gl::CopyFramebuffer(picture.FramebufferForReading(), WindowFramebuffer, picture.Width(), picture.Height(),
                        GL_COLOR_BUFFER_BIT);
    Display::SwapBuffers();
}

}  // namespace

void Graphics::Describe(TypeBuilder<Graphics>& type) {
    type.StaticProperty("canDraw", &Graphics::CanDraw)
        .StaticProperty("maxSamples", &Graphics::MaxSamples)
        .StaticProperty("drawCalls", [] { return LastFrame().drawCalls; });
}

bool Graphics::CanDraw() {
    return Display::CanDraw();
}

std::string Graphics::DeviceName() {
    if (!CanDraw()) return {};
    // glGetString returns null without a current context, and a string cannot be built from null.
    Display::RequireContext();
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

int Graphics::MaxSamples() {
    if (!CanDraw()) return 1;
    Display::RequireContext();
    GLint samples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

Ref<RenderTexture> Graphics::ScreenTarget() {
    static Ref<RenderTexture> target;
    // A change of size destroys the old target before SharedAsset is asked for one. Callers should
    // ask anew each time instead of keeping the Ref.
    if (target && (target->Width() != Screen::Width() || target->Height() != Screen::Height()))
        target->Destroy();
    return SharedAsset(target, "Screen", [] {
        return RenderTextureDescription{
            .width = Screen::Width(), .height = Screen::Height(), .depthBits = 24};
    });
}

Picture Graphics::CaptureScreen() {
    Picture picture = ScreenTarget()->ReadPixels();
    // Drawing may leave any alpha in the target, and without this a saved PNG could be
    // see-through.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Graphics::SaveScreen(const std::filesystem::path& file) {
    CreateFolder(file.parent_path());
    WriteFile(file, EncodePng(CaptureScreen()));
}

void Graphics::FinishFrame() {
    if (Display::Mode() == DisplayMode::Window) {
        ShowInWindow(*ScreenTarget());
    } else if (Display::HasContext()) {
        // With no swap to hold it back, the game would run ahead of the drawing without bound.
        glFinish();
    }
    TemporaryTextures::Pool().FinishFrame();
    // The new record is built before the old one is moved out. When frame 7 ends, lastFrame holds
    // its counts and currentFrame starts as frame 8 with zeros.
    lastFrame = std::exchange(currentFrame, {.frame = currentFrame.frame + 1});
}

DrawStatistics& Graphics::CurrentFrame() {
    return currentFrame;
}

const DrawStatistics& Graphics::LastFrame() {
    return lastFrame;
}

unsigned Graphics::TakeError() {
    return Display::HasContext() ? glGetError() : GL_NO_ERROR;
}

}  // namespace engine
