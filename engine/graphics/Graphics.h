#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/graphics/RenderTexture.h"

namespace engine {

struct DrawStatistics {
    int drawCalls = 0;  ///< Blits included.
    int blits = 0;
    int programChanges = 0;
    int dispatches = 0;
    int meshUploads = 0;
    int shadowCasters = 0;
    std::int64_t triangles = 0;  ///< Not those of indirect draws, whose number only the GPU knows.
    std::int64_t vertices = 0;
    std::uint64_t frame = 0;  ///< Which frame it is; the first is 1.
};

/// The GPU as a whole: the screen's picture, what the device can do, and how much was drawn. Main thread
/// only.
class Graphics {
public:
    static void Describe(TypeBuilder<Graphics>& type);

    /// False in the no-draw mode, where compute shaders and instancing count as missing too.
    static bool CanDraw();
    static int MaxSamples();
    /// The driver's name for the GPU; empty in the no-draw mode.
    static std::string DeviceName();

    /// What ends up on the screen: an Rgba8 texture of the screen's size with depth and stencil. It is
    /// replaced when that size changes.
    static Ref<RenderTexture> ScreenTarget();

    /// The screen as last drawn, opaque. To get the current frame, wait for its end.
    static Picture CaptureScreen();
    /// Writes that picture as a PNG, making the folder if need be.
    static void SaveScreen(const std::filesystem::path& file);

    /// Shows the screen's picture, takes back named temporaries, trims the pool and starts the statistics
    /// anew. The frame loop calls it at the very end of a frame.
    static void FinishFrame();

    /// The counts since the last `FinishFrame`, and those of the frame that it ended.
    static DrawStatistics& CurrentFrame();
    static const DrawStatistics& LastFrame();

    /// The oldest GL error code that nobody has taken yet, or 0.
    static unsigned TakeError();
};

}  // namespace engine
