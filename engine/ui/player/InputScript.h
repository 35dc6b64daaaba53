#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/device/Key.h"

namespace engine {

/// One line of an input file.
struct InputStep {
    enum class Kind { Wait, Tap, Drag, Key, Type, Shot, Quit };

    Kind kind = Kind::Wait;
    std::string text;  ///< The object's path, the text to type or the picture's file.
    int frames = 0;
    Vec2 offset;  ///< Of a drag, in pixels; y is up.
    Key key = Key::None;
};

/// Reads the lines `wait FRAMES`, `tap PATH`, `drag PATH DX DY`, `key NAME FRAMES`, `type TEXT`, `shot FILE`
/// and `quit`. Paths may hold spaces. Empty lines and those that start with "#" are skipped. Throws, naming
/// the line, for anything else.
std::vector<InputStep> ParseInputScript(std::string_view script);

}  // namespace engine
