/*
 * Gets and sets the clipboard text, asking the display mode on each call whether SDL's clipboard
 * or a string in this process is meant. Nothing is carried over between the two, so text set
 * before a window opens is not found afterwards.
 */
#include "engine/device/Clipboard.h"

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/device/Display.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

struct OwnClipboard {
    std::string text;
};

}  // namespace

void Clipboard::Describe(TypeBuilder<Clipboard>& type) {
    type.StaticProperty("text", &Clipboard::Text, &Clipboard::SetText);
}

std::string Clipboard::Text() {
    if (Display::Mode() != DisplayMode::Window) return Immortal<OwnClipboard>().text;
    // SDL hands over a buffer that the caller must release with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (Display::Mode() != DisplayMode::Window) {
        Immortal<OwnClipboard>().text = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        throw Error("The clipboard does not take the text: {}", SDL_GetError());
    }
}

}  // namespace engine
