/*
 * Opens the SDL window and turns what SDL reports about it into engine input. PollEvents drains
 * SDL's queue through one dispatcher, which passes the events it knows to small handlers; these
 * convert codes and coordinates and hand the result to Input, Screen or Display. Positions are
 * flipped on the way, since SDL counts y downwards and the engine upwards. SDL must be running
 * before the window opens, and the window must exist before its context, which the order of the
 * members ensures.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

// Keys that lie outside the runs KeyOf computes, found by a linear search. Both Enter keys give
// one Key, so listeners cannot tell them apart.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
};

Key KeyOf(SDL_Keycode code) {
    // Steps as far into Key as the code lies into its run: SDLK_c is two past SDLK_a, so it gives
    // the value of Key::A plus 2. Key must therefore keep its letters, digits and function keys
    // consecutive and in SDL's order.
    const auto inRun = [code](SDL_Keycode first, Key firstKey) {
        return static_cast<Key>(static_cast<int>(firstKey) + (code - first));
    };
    if (code >= SDLK_a && code <= SDLK_z) return inRun(SDLK_a, Key::A);
    if (code >= SDLK_0 && code <= SDLK_9) return inRun(SDLK_0, Key::Digit0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return inRun(SDLK_F1, Key::F1);
    for (const auto& [named, key] : NamedKeys) {
        if (named == code) return key;
    }
    return Key::None;
}

/// The window counts rows from the top.
Vec2 ScreenPoint(int x, int y) {
    // The - 1 keeps the result on a pixel: at height 600, y = 0 becomes 599 and y = 599 becomes 0.
    return {x, Screen::Height() - 1 - y};
}

void HandleButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right 1 to 3; side buttons come after them and are dropped.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // The move goes first, so that the press or release counts at the place where it happened.
    Input::InjectMouseMove(ScreenPoint(event.x, event.y));
    Input::InjectMouseButton(button, event.state == SDL_PRESSED);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    if (key != Key::None) Input::InjectKey(key, event.state == SDL_PRESSED);
}

void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // SDL gives fingers as fractions of the window, so (0.25, 0.25) on a screen of 800 x 600 lands
    // at (200, 450).
    Input::InjectTouch(static_cast<int>(event.fingerId), phase, Vec2(event.x, 1 - event.y) * Screen::Size());
}

void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Screen::SetSize(Clamp(event.data1, 1, Screen::MaxEdge), Clamp(event.data2, 1, Screen::MaxEdge));
    } else if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_RESTORED) {
        static bool wasHidden = false;  // Leaving the maximised state is reported as a restoring, too.
        const bool hidden = event.event == SDL_WINDOWEVENT_MINIMIZED;
        // Restoring from the maximised state finds false on both sides and emits nothing.
        if (std::exchange(wasHidden, hidden) != hidden) EmitGuarded(Display::hiddenChanged, hidden);
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return EmitGuarded(Display::closeRequested);
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEMOTION: return Input::InjectMouseMove(ScreenPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
        case SDL_MOUSEWHEEL: return Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::InjectText(event.text.text);
        case SDL_FINGERDOWN: return HandleFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return HandleFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return HandleFinger(event.tfinger, TouchPhase::Ended);
        default: return;
    }
}

SDL_Window* OpenWindow(const std::string& title) {
    // SDL reads these attributes when it creates the window, so they have to be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    // The window only ever receives a finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                         Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) throw Error("No window opens: {}", SDL_GetError());
    return window;
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // `Input` lets the first finger move the pointer itself.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("No window opens: {}", SDL_GetError());

    // Without a display SDL falls back on drivers whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for through the hint is kept, so running without a visible window
    // stays possible on request.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw Error("No window opens: there is no display");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : window(OpenWindow(title), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    // The members built so far are destroyed on the way out: first the window closes, then SDL
    // quits.
    if (!context) throw Error("The window has no OpenGL ES 3.1: {}", SDL_GetError());
}

void Window::PollEvents() {
    if (Screen::KeepsAwake()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::SwapBuffers(bool verticalSync) {
    const int interval = verticalSync ? 1 : 0;
    if (SDL_GL_GetSwapInterval() != interval) SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(window.get());
}

}  // namespace engine
