/*
 * Sets up OpenGL ES through EGL's surfaceless platform, so drawing needs no window. The context
 * handle is not stored: the destructor asks the thread for its current one, so it must run on the
 * creating thread with this context still current.
 */
#include "engine/device/OffScreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/Error.h"

namespace engine {

OffScreenContext::OffScreenContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    if (!eglInitialize(display, nullptr, nullptr)) {
        throw Error("Nothing can be drawn off-screen: EGL does not start (error {:#x})", eglGetError());
    }
    // The bound API decides which kind of context `eglCreateContext` makes, so this comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // Read before `eglTerminate`, since every EGL call replaces the last error.
        const EGLint error = eglGetError();
        eglTerminate(display);
        throw Error("Nothing can be drawn off-screen: there is no OpenGL ES 3.1 (error {:#x})", error);
    }
}

OffScreenContext::~OffScreenContext() {
    const EGLContext context = eglGetCurrentContext();
    // A context that is still current would only be marked for deletion, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglTerminate(display);
    eglReleaseThread();
}

}  // namespace engine
