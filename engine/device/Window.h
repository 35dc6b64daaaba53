#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// The desktop window with its OpenGL ES 3.1 context, at the size of the `Screen`.
class Window {
public:
    /// Throws when there is no display or no such context.
    explicit Window(const std::string& title);

    void PollEvents();
    void SwapBuffers(bool verticalSync);

private:
    /// Keeps the window system started.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
